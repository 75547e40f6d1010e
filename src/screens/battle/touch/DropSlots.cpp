#include "screens/battle/touch/DropSlots.h"

#include <algorithm>

#include "battle/Mission.h"

namespace {

struct Reach {
    float snap, occupied;
};

constexpr Reach ReachOf(UnitType type)
{
    return type == UnitType::Trap ? Reach{30, 10} : Reach{40, 20};
}

} // namespace

std::vector<Vec3> DropSlots::Free(UnitType type)
{
    const FieldSide& side = Mission::IamHost ? Mission::Field().Left : Mission::Field().Right;
    std::vector<Vec3> free;
    for (const IntVec3& slot : type == UnitType::Trap ? side.TrapPoses : side.TowerPoses) {
        const auto standsThere = [&](const GameUnitController* unit) {
            return unit->Type() == type &&
                   glm::distance(ToWorld(unit->Position()), ToWorld(slot)) < ReachOf(type).occupied;
        };
        if (std::ranges::none_of(Mission::PlayerMovingUnits, standsThere))
            free.push_back(ToWorld(slot));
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
