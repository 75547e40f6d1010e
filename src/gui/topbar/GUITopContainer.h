#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Label;
class ProgressBar;
class Sprite;
class Widget;

/// The top row of the menus: the player or the back button, money, gold, and the ways to the shop and the settings.
class GUITopContainer final : public Component {
public:
    /// The back button takes the place of the player's portrait, name and level.
    void ShowBackButton(bool shown);

    /// Answered by the ad service.
    static inline std::function<bool()> AnyADSystemAvailable;

    Ref<Label> lblClientName, lblClientLevel, lblGold, lblMoney;
    Ref<ProgressBar> prgLevel;
    Ref<Sprite> iconAvatar;
    Ref<SceneObject> objBanner, btnBack, specialPrizeAlert;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    void FollowSection();

    Ref<Widget> _bar;
    float secondTimer = 0;
};
