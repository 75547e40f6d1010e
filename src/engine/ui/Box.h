#pragma once

#include "engine/base/Math.h"

class DataNode;

/// Distances from the four sides of a box, inwards.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// [left, top, right, bottom], [horizontal, vertical], or one number for all sides.
void Read(const DataNode& node, Insets& value);

/// An upright rectangle between its bottom left and top right corners.
struct Box {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at these shares of the width and height.
    Vec2 At(Vec2 shares) const { return min + Size() * shares; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box Shrunk(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }

    bool operator==(const Box&) const = default;
};
