#pragma once

#include "engine/base/Math.h"

/// A half line, whose direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};
