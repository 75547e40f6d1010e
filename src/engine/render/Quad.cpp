/*
 * Places a textured rectangle from the object's world matrix, then adds it to the translucent
 * batch if the view sees it.
 */
#include "engine/render/Quad.h"

#include "engine/render/effects/Billboard.h"
#include "engine/render/frame/ViewPlan.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Quad);

void Quad::AddTo(ViewPlan& plan) const
{
    const Mat4& world = Object().WorldMatrix();
    // Column 3 is the position and the others are the axes, still carrying the object's scale.
    Billboard card{world[3], world[0], world[facing == Facing::Ground ? 2 : 1]};
    if (facing == Facing::Camera) {
        // Takes direction from the camera but length from the object, so scale counts and rotation
        // does not.
        card.right = plan.View().Right() * glm::length(card.right);
        card.up = plan.View().Up() * glm::length(card.up);
    }
    // Corners lie half a size from the centre.
    card.right *= size.x / 2;
    card.up *= size.y / 2;
    if (!plan.Sees(card.Box()))
        return;
    plan.Translucent().Begin(material.get(), order, plan.DepthOf(card.center));
    plan.Translucent().AddQuad(card.Corners({0, 0}, {1, 1}, PackedColor::ForBlending(color)));
}

bool Quad::SetProperty(std::string_view name, float value)
{
    if (name == "alpha")
        color.a = value;
    return name == "alpha";
}

void Quad::Bind(Binder& layout)
{
    layout.Field("material", material);
    layout.Field("size", size);
    layout.Field("colour", color);
    layout.Field("facing", facing);
    layout.Field("order", order);
}
