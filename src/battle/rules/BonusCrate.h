#pragma once

#include "battle/rules/math/IntVec3.h"

/// A crate of drop resource that sinks to the ground and waits there for the first unit to come near.
struct BonusCrate {
    IntVec3 Position() const { return Position100 / 100; }
    bool HasLanded() const { return Position100.y <= 0; }

    int Id = 0; ///< never used twice on this device
    IntVec3 Position100;
    int StartFrame = 0;
};
