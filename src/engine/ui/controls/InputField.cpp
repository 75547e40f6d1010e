/*
 * Edits a line of text at its end, with one shared reference to the field that has the keyboard. A
 * click focuses the field; while the focus lasts, Update blinks the caret and reads the keys. Text
 * that is typed, pasted or set by code goes through SetValue, which filters and shortens it before
 * Show refreshes the label and Changed is raised.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Text.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr float kBlinkSeconds = 1;

Ref<InputField> focusedField;

} // namespace

void InputField::SetValue(std::string_view value)
{
    // Works on whole code points, so the limit cannot cut a UTF-8 sequence in two. Control
    // characters go first and do not count: a pasted "a", newline, "b" becomes "ab".
    std::u32string letters = ToUtf32(value);
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7F'; });
    if (_limit > 0)
        letters = letters.substr(0, static_cast<std::size_t>(_limit));
    std::string accepted = ToUtf8(letters);
    // A letter beyond the limit ends here, without a signal.
    if (accepted == _value)
        return;
    _value = std::move(accepted);
    Show();
    Changed.emit();
}

InputField* InputField::Focused()
{
    return focusedField;
}

void InputField::Focus()
{
    // The old field has to blur first, because its Blur turns typing off again.
    if (focusedField)
        focusedField->Blur();
    focusedField = this;
    Platform::Current().SetTyping(true);
    Show();
}

void InputField::Blur()
{
    // OnDisable also calls this on fields without the focus, which must not take the keyboard from
    // the one that has it.
    if (focusedField != this)
        return;
    focusedField = nullptr;
    Platform::Current().SetTyping(false);
    Show();
}

void InputField::Bind(Binder& layout)
{
    TouchArea::Bind(layout);
    layout.Link("label", _label);
    layout.LinkIfPresent("placeholder", _placeholder);
    layout.Field("limit", _limit);
    layout.Field("value", _value);
    _label->SetColorTags(false);
    Show();
}

void InputField::Update()
{
    if (focusedField != this)
        return;
    // Lit for the first half of each second and dark for the other.
    _label->SetCaret(Repeat(Time::RealNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    ReadKeys();
}

void InputField::OnClick()
{
    Focus();
    Clicked.emit();
}

void InputField::ReadKeys()
{
    if (Input::KeyPressed(Key::Backspace) && !_value.empty()) {
        std::u32string letters = ToUtf32(_value);
        letters.pop_back();
        SetValue(ToUtf8(letters));
    }
    if (!Input::TypedText().empty())
        SetValue(_value + Input::TypedText());
    if (Input::KeyPressed(Key::Paste))
        SetValue(_value + Platform::Current().Clipboard());
    if (Input::KeyPressed(Key::Enter)) {
        // Blurs before the signal, so that a listener can focus this field or another one without
        // losing it again.
        Blur();
        Submitted.emit();
    }
}

void InputField::Show()
{
    const bool focused = focusedField == this;
    // Restarting the blink keeps the caret lit right after each change.
    _blinkStart = Time::RealNow();
    if (_label) {
        _label->SetText(_value);
        _label->SetCaret(focused);
    }
    if (_placeholder)
        _placeholder->SetAlpha(_value.empty() && !focused ? 1 : 0);
}
