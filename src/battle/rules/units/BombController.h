#pragma once

#include "battle/rules/units/GameUnitController.h"

/// A strike on an area that acts every ROF steps. It is in no unit list, so nothing targets, hits or meets it.
class BombController final : public GameUnitController {
public:
    void Step() override;

private:
    void Act();
    bool Reaches(const GameUnitController& unit) const;
    void ActOn(GameUnitController& unit);
    /// A castle takes only a share of what a bomb deals or heals.
    int AmountFor(const GameUnitController& unit, float castleShare);

    int _lastActionFrame = -1;
};
