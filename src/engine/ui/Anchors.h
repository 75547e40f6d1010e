#pragma once

#include <array>
#include <optional>

#include "engine/ui/Box.h"

class Binder;

enum class Edge { Left, Right, Bottom, Top };
enum class Pivot { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
enum class AnchorTarget { Parent, Screen };

/// The pivot's place as shares of a box's width and height.
Vec2 SharesOf(Pivot pivot);

/// Ties an edge to a share of the target's width or height, plus an offset.
struct Anchor {
    float share = 0;
    float offset = 0;
};

/// How a widget follows its target: each edge by itself, or its position pinned to one point.
struct Anchors {
    /// Reads `pin`, `stretch`, `dock`, `anchors` and `anchorTo` for a widget of that position and size.
    void Bind(Binder& layout, Vec2 position, Vec2 size);

    bool IsEmpty() const;
    /// Changes the position and size of a widget with that pivot to what the anchors ask.
    void Apply(const Box& targetBox, Vec2 pivot, Vec2& position, Vec2& size) const;

    std::optional<Anchor>& operator[](Edge edge) { return edges[static_cast<std::size_t>(edge)]; }
    const std::optional<Anchor>& operator[](Edge edge) const { return edges[static_cast<std::size_t>(edge)]; }

    std::array<std::optional<Anchor>, 4> edges;
    std::optional<Pivot> pin;
    Vec2 pinOffset{0, 0};
    AnchorTarget target = AnchorTarget::Parent;
};
