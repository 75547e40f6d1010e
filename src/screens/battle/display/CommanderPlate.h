#pragma once

#include "engine/scene/Component.h"

class CastleController;
class GameClient;
class Label;
class ProgressBar;
class Sprite;

/// One side's corner of the battle display: portrait, name, trophies, and the castle's level and health.
class CommanderPlate final : public Component {
public:
    /// `charged` is what the battle's start took from the trophies, which is shown as still there.
    void Show(const GameClient& commander, int charged);
    void ShowHealth(const CastleController& castle);

    Ref<ProgressBar> prgHealth;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Sprite> iconAvatar, iconQBCup, iconWTCup;
    Ref<Label> lblName, lblTrophy, lblCastleLevel, lblHealth;
    /// Trails behind the health bar.
    Ref<Sprite> _lostHealth;
    int _healthShown = -1;
};
