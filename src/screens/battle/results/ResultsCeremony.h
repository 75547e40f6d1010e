#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "link/battle/MissionResult.h"

class Sprite;
class Widget;
enum class Dic;

/// The sequence on the results screen: the health bars give way to a title, a winged emblem and the OK button.
/// A victory adds stars, fireworks and the spoils.
class ResultsCeremony final : public Component {
public:
    /// Takes everything back to where a sequence begins.
    void Reset();
    void Play(MissionResult result);

private:
    void Bind(Binder& layout) override;

    Routine Victory();
    Routine Defeat(Dic title);

    Routine PresentHealthBars(float seconds);
    Routine DropTitle(Dic title, bool withBurst);
    Routine RaiseVictoryEmblem();
    Routine RaiseDefeatEmblem();
    Routine LaunchFireworks();

    void ShowFireWork(std::size_t index);
    void ShowEmblem(const std::string& trophy, const std::string& hex, const std::string& wing);
    void SpreadWings(float degrees);
    void ShowButton(float y);

    Ref<Widget> HealthBars, BackChest;
    Ref<Sprite> txtMain, iconTrophy, Hex, WingLeft, WingRight;
    Ref<SceneObject> backMain, ShineVictory, ShineDefeat, BackGlowVictory, BackGlowDefeat;
    Ref<SceneObject> WinEffect, TrophyEffect, MoneyEffect, btnOK;
    std::vector<Ref<SceneObject>> Stars, Fireworks;
    std::string TrophySpriteVictory, TrophySpriteWtVictory, TrophySpriteDefeat;
    std::string HexVictorySprite, HexDefeatSprite, WingVictorySprite, WingDefeatSprite;
    Curve curvWings;
};
