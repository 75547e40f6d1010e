#pragma once

#include <limits>

#include "engine/base/Math.h"

/// A box along the axes. It starts empty and grows to hold the points added to it.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Add(const Vec3& point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box around this one after it is moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const
    {
        const Vec3 half = Size() * 0.5f;
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {center - reach, center + reach};
    }
};
