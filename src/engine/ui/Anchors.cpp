/*
 * Turns a widget's layout settings into edge anchors and a pin, and applies them to the target's
 * box. Bind works in layers: stretch sets all four edges, dock replaces the one opposite the
 * docked edge, and entries under `anchors` have the last word.
 */
#include "engine/ui/Anchors.h"

#include <algorithm>

#include "engine/base/DataNode.h"
#include "engine/scene/Binder.h"

namespace {

void Stretch(Anchors& anchors, const Insets& insets)
{
    // Insets point inwards, so those on the right and top turn negative: a right inset of 10
    // becomes share 1, offset -10.
    anchors.edges = {Anchor{0, insets.left}, Anchor{1, -insets.right}, Anchor{0, insets.bottom},
                     Anchor{1, -insets.top}};
}

// Needs the edges that Stretch has set. Docking left with an inset of 10 and a width of 200 puts
// the right edge at share 0, offset 210.
void Dock(Anchors& anchors, Edge edge, Vec2 size)
{
    switch (edge) {
    case Edge::Left:
        anchors[Edge::Right] = {0, anchors[edge]->offset + size.x};
        break;
    case Edge::Right:
        anchors[Edge::Left] = {1, anchors[edge]->offset - size.x};
        break;
    case Edge::Bottom:
        anchors[Edge::Top] = {0, anchors[edge]->offset + size.y};
        break;
    case Edge::Top:
        anchors[Edge::Bottom] = {1, anchors[edge]->offset - size.y};
        break;
    }
}

} // namespace

Vec2 SharesOf(Pivot pivot)
{
    const int index = static_cast<int>(pivot);
    // Relies on Pivot listing rows of three from the bottom up: Right is 5, so (2, 1) / 2 gives
    // (1, 0.5).
    return Vec2(glm::ivec2(index % 3, index / 3)) / 2.0f;
}

void Anchors::Bind(Binder& layout, Vec2 position, Vec2 size)
{
    std::optional<Insets> stretch;
    std::optional<Edge> dock;
    layout.Field("stretch", stretch);
    layout.Field("dock", dock);
    layout.Field("pin", pin);
    layout.Field("anchorTo", target);

    pinOffset = position;
    if (stretch || dock)
        Stretch(*this, stretch.value_or(Insets()));
    if (dock)
        Dock(*this, *dock, size);
    for (const auto& [name, value] : layout.Setting("anchors").Entries()) {
        const Vec2 pair = value.As<Vec2>();
        (*this)[DataNode(name, value.Where()).As<Edge>()] = {pair.x, pair.y};
    }
}

bool Anchors::IsEmpty() const
{
    return !pin && std::ranges::none_of(edges, [](const auto& edge) { return edge.has_value(); });
}

void Anchors::Apply(const Box& targetBox, Vec2 pivot, Vec2& position, Vec2& size) const
{
    if (pin)
        position = targetBox.At(SharesOf(*pin)) + pinOffset;
    for (const int axis : {0, 1}) {
        const auto place = [&](const Anchor& anchor) { return targetBox.At(Vec2(anchor.share))[axis] + anchor.offset; };
        const std::optional<Anchor>& low = (*this)[axis == 0 ? Edge::Left : Edge::Bottom];
        const std::optional<Anchor>& high = (*this)[axis == 0 ? Edge::Right : Edge::Top];
        // The size comes first because the position depends on it. Edges that cross give 0, not a
        // negative size.
        if (low && high)
            size[axis] = std::max(place(*high) - place(*low), 0.0f);
        // A low edge at 100 with size 50 and pivot 0.5 gives position 125.
        if (low)
            position[axis] = place(*low) + size[axis] * pivot[axis];
        else if (high)
            position[axis] = place(*high) - size[axis] * (1 - pivot[axis]);
    }
}
