#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

class Binder;

/// Where a number of things are strewn along x, the same way every time: each has a stretch of x to itself, which
/// leaves neither clumps nor bare patches. Its draws also give the rest of each thing's place and look.
class Strewing {
public:
    /// Reads "count", "x" (from least to most) and "seed", which is the count unless given.
    void Bind(Binder& layout);

    int Count() const { return _count; }
    /// Somewhere in the stretch of x that belongs to the thing of this index.
    float X(int index);
    /// Anywhere from the least of a range to its most.
    float Within(Vec2 range) { return _random.Range(range.x, range.y); }
    RandomSource& Random() { return _random; }

private:
    int _count = 0;
    Vec2 _x{0};
    RandomSource _random;
};
