#pragma once

#include <optional>
#include <vector>

#include "core/database/Enumerations.h"
#include "engine/base/Math.h"

/// The player's trap and tower slots, and how a dragged card snaps to them.
class DropSlots {
public:
    static bool AreNeededBy(UnitType type) { return type == UnitType::Trap || type == UnitType::Tower; }

    /// The slots for that type on which the player has none of it, in the field's order.
    static std::vector<Vec3> Free(UnitType type);
    /// The first free slot within reach of a point on the ground.
    static std::optional<Vec3> Near(UnitType type, Vec3 point);
};
