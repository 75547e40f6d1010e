#include "engine/ui/controls/Button.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

REGISTER_COMPONENT(Button);

namespace {

constexpr float kPressedBrightness = 0.78f;
constexpr float kDisabledBrightness = 0.9f;

} // namespace

void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    ShowState();
}

Sprite* Button::Background() const
{
    return _background;
}

std::string_view Button::NormalSprite() const
{
    return _background ? std::string_view(_background->SpriteName()) : std::string_view();
}

void Button::SetNormalSprite(std::string_view name)
{
    _background->SetSpriteName(name);
    // An empty name makes PressedSprite derive it again, so a new normal sprite "ok" brings
    // "ok-pressed".
    _pressedSprite.clear();
    ShowState();
}

std::string Button::PressedSprite() const
{
    if (!_pressedSprite.empty() || !_background)
        return _pressedSprite;
    return _background->SpriteName() + "-pressed";
}

void Button::SetPressedSprite(std::string_view name)
{
    _pressedSprite = name;
    ShowState();
}

void Button::SetNormalColor(Color color)
{
    _background->SetColor(color);
}

std::string_view Button::DisabledSprite() const
{
    return _disabledArt ? _disabledArt->slug : std::string_view();
}

void Button::SetDisabledSprite(std::string_view name)
{
    _disabledArt = SpriteLibrary::FindFor(Object(), name);
    ShowState();
}

void Button::Bind(Binder& layout)
{
    TouchArea::Bind(layout);
    // The object's own sprite is the default; a "background" setting replaces it, possibly with a
    // sprite on another object.
    _background = Object().Get<Sprite>();
    if (layout.Setting("background"))
        layout.Link("background", _background);
    _disabledArt = SpriteLibrary::Named(layout.Setting("disabled"));
    layout.Field("sound", _sound);
    layout.Field("pressDrop", _pressDrop);
    layout.Field("interactable", _interactable);
}

void Button::OnClick()
{
    // Leaves before the sound, so a button that cannot be used stays silent as well.
    if (!IsInteractable())
        return;
    if (!_sound.empty())
        Audio::PlayInterfaceSound(_sound);
    Clicked.emit();
}

void Button::ShowState()
{
    // In the normal state both keep their defaults, and setting them below takes off whatever an
    // earlier state put on.
    Sprite::StandIn standIn;
    Widget::Pose pose;
    // A disabled component counts as not interactable too, and this look wins over the pressed
    // one. Grey is used only when there is no disabled art.
    if (!IsInteractable()) {
        standIn = {.art = _disabledArt, .greyed = !_disabledArt};
        pose.brightness = kDisabledBrightness;
    } else if (IsPressed()) {
        standIn.art = _background ? SpriteLibrary::Find(PressedSprite()) : nullptr;
        // A pressed sprite has its face lowered and darkened already; any other sinks as a whole.
        const bool faceSinks = standIn.art && &_background->Object() == &Object();
        // With a drop of 4, a button without pressed art dims to 0.78 and sinks by 4 as a whole.
        // Pressed art on this object lowers only the content by 4, and art on another object
        // leaves the pose neutral.
        pose = {.brightness = standIn.art ? 1 : kPressedBrightness,
                .drop = standIn.art ? 0 : _pressDrop,
                .contentDrop = faceSinks ? _pressDrop : 0};
    }
    if (_background)
        _background->SetStandIn(standIn);
    GetWidget().SetPose(pose);
}
