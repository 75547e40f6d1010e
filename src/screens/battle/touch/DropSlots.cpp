/*
 * Matches a point on the ground to the player's slots: Free leaves out the slots that are taken,
 * and Near searches the rest. Both need a running MissionManager.
 */
#include "screens/battle/touch/DropSlots.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "stage/MissionManager.h"

namespace {

struct Reach {
    float snap, occupied;
};

constexpr Reach ReachOf(UnitType type)
{
    // A trap point 25 away from a slot snaps to it, and a trap 9 away from the slot takes it. Both
    // limits are exclusive.
    return type == UnitType::Trap ? Reach{30, 10} : Reach{40, 20};
}

} // namespace

std::vector<Vec3> DropSlots::Free(UnitType type)
{
    const MissionManager& field = *MissionManager::Me;
    std::vector<Vec3> free;
    for (const SceneObject* slot : type == UnitType::Trap ? field.TrapPosesPlayer : field.TowerPosesPlayer) {
        const auto standsThere = [&](const GameUnitController* unit) {
            // Only a unit of the same type blocks a slot; others may stand there.
            return unit->Type() == type &&
                   glm::distance(ToWorld(unit->Position()), slot->Position()) < ReachOf(type).occupied;
        };
        if (std::ranges::none_of(Mission::PlayerMovingUnits, standsThere))
            free.push_back(slot->Position());
    }
    return free;
}

std::optional<Vec3> DropSlots::Near(UnitType type, Vec3 point)
{
    for (const Vec3& slot : Free(type)) {
        if (glm::distance(slot, point) < ReachOf(type).snap)
            return slot;
    }
    return std::nullopt;
}
