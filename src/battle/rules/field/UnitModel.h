#pragma once

#include "battle/rules/math/IntVec3.h"

/// What the rules need to know of a unit's model, in world units. Offsets are for a model that faces +x.
struct UnitModel {
    int UnitSizeRadius = 10;
    int SpeedEffectOnBlocking = 1; ///< seconds of travel that the unit looks ahead
    int TurnSpeed = 20;            ///< most the steering axis moves in a step
    int HeadRotSpeed = 10;         ///< most tenths of a degree a weapon head or a helicopter turns in a step
    bool HasHead = false;
    int HitRadius = 30; ///< of the ball around the middle that stops a projectile
    IntVec3 Middle;
    IntVec3 Launch;
};
