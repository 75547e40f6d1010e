/*
 * Lines up children in two passes, one to add up the widths and one to place each child, both
 * skipping those without an extent.
 */
#include "engine/ui/layout/Row.h"

#include "engine/scene/Binder.h"
#include "engine/ui/layout/Extent.h"

REGISTER_COMPONENT(Row);

void Row::Reposition()
{
    // Starts a gap short because each child adds one: widths 30 and 50 with gap 8 give 88.
    float width = -_gap;
    for (const SceneObject* child : Object().Children())
        if (const std::optional<Box> extent = ExtentOf(*child))
            width += extent->Size().x + _gap;

    const float middle = _align == RowAlign::Left ? width / 2 : _align == RowAlign::Right ? -width / 2 : 0;
    float taken = 0;
    for (SceneObject* child : Object().Children()) {
        const std::optional<Box> extent = ExtentOf(*child);
        if (!extent)
            continue;
        // In that example, centred and forward, the centres are 15 - 44 = -29 and 38 + 25 - 44 =
        // 19.
        const float center = middle + (taken + extent->Size().x / 2 - width / 2) * Direction();
        // Moves by the extent's distance from its target, since a child's extent need not be
        // centred on its position.
        Put(*child, Vec2(child->LocalPosition()) + Vec2(center - extent->Center().x, 0));
        taken += extent->Size().x + _gap;
    }
}

void Row::Bind(Binder& layout)
{
    Layout::Bind(layout);
    layout.Field("gap", _gap);
    layout.Field("align", _align);
}
