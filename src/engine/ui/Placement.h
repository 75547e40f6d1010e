#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Box.h"

/// Where a widget's plane lies on the canvas: a 3D transform seen straight from the front.
struct Placement {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Placement Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 Apply(Vec2 p) const
    {
        return {origin.x + xAxis.x * p.x + yAxis.x * p.y, origin.y + xAxis.y * p.x + yAxis.y * p.y};
    }
    /// The upright box around the placed box.
    Box Apply(const Box& box) const;
    /// True when it is scaled to nothing or seen edge-on, and so has no inverse.
    bool IsFlat() const;
    Placement Inverse() const;

    bool operator==(const Placement&) const = default;
};
