/*
 * Measures a tree of objects by two functions that call each other: an object without a sized
 * widget is measured by its children, and inactive objects drop out together with everything below
 * them.
 */
#include "engine/ui/layout/Extent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"

std::optional<Box> ExtentOf(const SceneObject& object)
{
    if (!object.ActiveSelf())
        return std::nullopt;
    Widget* widget = object.Get<Widget>();
    const Box own = widget ? widget->ContentBox() : Box();
    const std::optional<Box> local = own.IsEmpty() ? ExtentOfChildren(object) : own;
    if (!local)
        return std::nullopt;
    // Scales first and then moves: a span of 0 to 5 at scale 2 and position 10 becomes 10 to 20.
    const Vec3 scale = object.LocalScale();
    return Placement{{scale.x, 0}, {0, scale.y}, Vec2(object.LocalPosition())}.Apply(*local);
}

std::optional<Box> ExtentOfChildren(const SceneObject& object)
{
    std::optional<Box> all;
    for (const SceneObject* child : object.Children())
        if (const std::optional<Box> extent = ExtentOf(*child))
            all = all ? all->Union(*extent) : extent;
    return all;
}
