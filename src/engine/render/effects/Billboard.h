#pragma once

#include <algorithm>
#include <array>

#include "engine/render/Bounds.h"
#include "engine/render/frame/TranslucentList.h"
#include "engine/render/frame/Viewpoint.h"

/// A flat picture in the world, given by its middle and the ways from there to its right and top edges.
struct Billboard {
    Vec3 center;
    Vec3 right;
    Vec3 up;

    Bounds Box() const
    {
        const Vec3 reach = glm::abs(right) + glm::abs(up);
        return {center - reach, center + reach};
    }

    /// Comes nearer without changing how it looks, so that the ground and what it belongs to do not cut through it.
    void PullTowards(const Viewpoint& view, float distance)
    {
        if (view.IsOrthographic())
            return;
        const Vec3 fromLens = center - view.position;
        const float share = std::max(1 - distance / std::max(glm::length(fromLens), 1.0f), 0.25f);
        center = view.position + fromLens * share;
        right *= share;
        up *= share;
    }

    std::array<TranslucentVertex, 4> Corners(Vec2 uvTopLeft, Vec2 uvBottomRight, PackedColor color) const
    {
        return {{{center - right + up, uvTopLeft, color},
                 {center + right + up, {uvBottomRight.x, uvTopLeft.y}, color},
                 {center + right - up, uvBottomRight, color},
                 {center - right - up, {uvTopLeft.x, uvBottomRight.y}, color}}};
    }
};
