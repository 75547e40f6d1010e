#pragma once

#include "battle/rules/units/GameUnitController.h"

/// A squad that walks straight along its lane, shoots what comes into range and takes cover behind shields.
class SoldierController final : public GameUnitController {
public:
    static constexpr int ShieldJumpOverDist = 15;

    void DoAI() override;
    /// Just in front of a shield a squad neither fires nor holds, and so gets past it.
    bool IsJumpingOverShield() const;

private:
    void Shoot(GameUnitController& target);
    bool HoldsFor(const GameUnitController& target) const;
    void Walk(bool holding);
};
