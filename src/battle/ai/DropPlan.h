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

/// Nothing for a trap or tower while every slot of the AI is taken.
std::optional<DropPlan> CalcDropPos(const Battle& battle, const UnitData& dbUnit);
