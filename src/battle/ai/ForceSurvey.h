#pragma once

#include <array>

#include "battle/rules/Battle.h"
#include "engine/base/Math.h"

/// One side's units as the AI opponent counts them, without the castle.
class ForceSurvey {
public:
    ForceSurvey(const Battle& battle, Team team);

    int CountOf(UnitType type) const { return _counts.at(static_cast<std::size_t>(type)); }
    int LargestCount() const { return _largestCount; }
    /// True for every type of a side without units.
    bool IsMostNumerous(UnitType type) const { return CountOf(type) == _largestCount; }

    Vec3 MostFrontUnitPos{}, LeastFrontUnitPos{};

private:
    std::array<int, static_cast<std::size_t>(UnitType::Leader) + 1> _counts{};
    int _largestCount = 0;
};
