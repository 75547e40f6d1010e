#pragma once

#include "battle/rules/units/GameUnitController.h"

/// A side's base. It shoots what comes into range, and its death decides the battle.
class CastleController final : public GameUnitController {
public:
    void Initialize(const UnitSetup& setup) override;
    void DoAI() override;
    /// A fallen castle gives no reward and stays in its list.
    void Kill() override;
};
