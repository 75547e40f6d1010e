/*
 * Holds what the layouts share: the order setting, the sign it gives to horizontal steps, and the
 * moving of a child without touching its depth.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

void Layout::Bind(Binder& layout)
{
    layout.Field("order", _order);
}

float Layout::Direction() const
{
    return _order == LayoutOrder::Reversed || (_order == LayoutOrder::Reading && Canvas::IsRightToLeft()) ? -1 : 1;
}

void Layout::Put(SceneObject& child, Vec2 position)
{
    // Layouts run in each frame; this spares children already in place a new position.
    constexpr float kUnnoticeable = 0.01f;
    if (glm::distance(Vec2(child.LocalPosition()), position) > kUnnoticeable)
        child.SetLocalPosition(Vec3(position, child.LocalPosition().z));
}
