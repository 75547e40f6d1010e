#pragma once

#include "battle/rules/units/GameUnitController.h"

/// Waits on a lane for an enemy, burns it or blows up under it, and expires after its lifetime.
class TrapController final : public GameUnitController {
public:
    void DoAI() override;

private:
    void Spring(GameUnitController& target);
};
