/*
 * Walks one side's list once, counting units by type and noting the positions furthest forward and
 * furthest back, where forward is +x for the left side and -x for the right.
 */
#include "battle/ai/ForceSurvey.h"

#include <algorithm>

#include "battle/WorldPoint.h"

namespace {

constexpr float kBeyondTheField = 1000;

} // namespace

ForceSurvey::ForceSurvey(const Battle& battle, Team team)
{
    const float forward = battle.IsLeft(team) ? 1 : -1;
    // Both start at opposite extremes, 1000 out, so that the first unit found on the field
    // replaces them.
    MostFrontUnitPos.x = -kBeyondTheField * forward;
    LeastFrontUnitPos.x = kBeyondTheField * forward;

    for (const GameUnitController* unit : battle.UnitsOf(team)) {
        if (unit->IsCastle)
            continue;
        _largestCount = std::max(_largestCount, ++_counts.at(static_cast<std::size_t>(unit->Type())));
        const Vec3 position = ToWorld(unit->Position());
        if (position.x * forward > MostFrontUnitPos.x * forward)
            MostFrontUnitPos = position;
        if (position.x * forward < LeastFrontUnitPos.x * forward)
            LeastFrontUnitPos = position;
    }
}
