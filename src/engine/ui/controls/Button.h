#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/ui/controls/TouchArea.h"

class Sprite;
struct SpriteArt;

/// A touch area that sinks while it is held, clicks aloud, and turns grey while it cannot be used.
class Button final : public TouchArea {
public:
    /// A button that is not interactable looks disabled and swallows touches.
    bool IsInteractable() const { return _interactable && Enabled(); }
    void SetInteractable(bool interactable);

    /// The sprite that shows the button's state; null for a button without one.
    Sprite* Background() const;
    /// The background's sprite name; empty for a button without one.
    std::string_view NormalSprite() const;
    /// A new normal look brings the pressed one named after it.
    void SetNormalSprite(std::string_view name);
    void SetNormalColor(Color color);
    /// Unless given its own, the pressed look is the normal one's name followed by "-pressed".
    std::string PressedSprite() const;
    void SetPressedSprite(std::string_view name);
    /// The slug of the sprite shown while disabled; empty for a button that is only greyed.
    std::string_view DisabledSprite() const;
    void SetDisabledSprite(std::string_view name);

private:
    void Bind(Binder& layout) override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override { ShowState(); }
    void OnPress(bool /*down*/) override { ShowState(); }
    void OnClick() override;
    void ShowState();

    Ref<Sprite> _background;
    std::string _pressedSprite; ///< empty while it follows the normal look
    const SpriteArt* _disabledArt = nullptr;
    std::string _sound = "click";
    float _pressDrop = 4;
    bool _interactable = true;
};
