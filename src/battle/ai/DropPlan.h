#pragma once

#include <optional>

#include "battle/rules/Battle.h"
#include "core/database/UnitData.h"
#include "engine/base/Math.h"

/// Where the AI opponent drops a card.
struct DropPlan {
    int Line = 0;
    Vec3 DropPos{};
};

/// Nothing for a trap or tower while every slot of the AI is taken. A bomb against the player's front, once the AI's
/// castle is falling, aims where that front stood at the search that chose the card.
std::optional<DropPlan> CalcDropPos(const Battle& battle, const UnitData& dbUnit, Vec3 playerMostFrontUnitPos);
