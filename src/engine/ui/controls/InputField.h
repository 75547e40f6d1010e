#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/TouchArea.h"

class Label;

/// A line of text that the player types after tapping it. One field at a time has the keyboard.
class InputField final : public TouchArea {
public:
    /// Raised when the value has changed, by typing or by code.
    Signal<> Changed;
    /// Raised by the enter key.
    Signal<> Submitted;

    /// As typed: valid UTF-8, in reading order, without control characters.
    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);
    /// The most letters it takes; 0 for any number.
    void SetLimit(int limit) { _limit = limit; }

    /// Null when no field has the keyboard.
    static InputField* Focused();
    void Focus();
    void Blur();

private:
    void Bind(Binder& layout) override;
    void Update() override;
    void OnDisable() override { Blur(); }
    void OnClick() override;
    void ReadKeys();
    void Show();

    Ref<Label> _label;
    Ref<Widget> _placeholder;
    std::string _value;
    int _limit = 0;
    /// The caret is lit at this moment of real time, and blinks from there.
    float _blinkStart = 0;
};
