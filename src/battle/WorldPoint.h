#pragma once

#include "battle/rules/math/IntVec3.h"
#include "engine/base/Math.h"

/// A point of the rules in the scene.
inline Vec3 ToWorld(IntVec3 point)
{
    return Vec3(point.x, point.y, point.z);
}

/// A point of the scene as it enters the rules: rounded, halves to even.
inline IntVec3 ToIntVec3(Vec3 point)
{
    return {RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z)};
}
