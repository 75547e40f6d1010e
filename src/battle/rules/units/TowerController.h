#pragma once

#include "battle/rules/units/GameUnitController.h"

/// A building on a slot: with a weapon it shoots, without one it heals, repairs or yields drop resource.
class TowerController final : public GameUnitController {
public:
    void DoAI() override;
    void Kill() override;
};
