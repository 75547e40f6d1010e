/*
 * Moves and turns its object by one frame's share of velocity and spin, with gravity applied
 * first.
 */
#include "engine/render/physics/TumblingBody.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(TumblingBody);

void TumblingBody::Bind(Binder& layout)
{
    layout.Field("velocity", velocity);
    layout.Field("spin", spin);
    layout.Field("gravity", gravity);
    layout.Field("floor", floor);
    layout.Field("bounce", bounce);
}

void TumblingBody::Update()
{
    const float seconds = Time::Delta();
    velocity.y -= gravity * seconds;
    Vec3 position = Object().Position() + velocity * seconds;
    // Needing a downward speed keeps a body that is already rising from bouncing twice. Landing at
    // 10 with a bounce of 0.35 sends it up at 3.5.
    if (position.y < floor && velocity.y < 0) {
        position.y = floor;
        velocity *= Vec3(1, -1, 1) * bounce;
        spin *= bounce;
        _landed = true;
    }
    Object().SetPosition(position);

    const Vec3 axis = Normalized(spin);
    if (axis != Vec3(0))
        Object().SetRotation(glm::normalize(glm::angleAxis(glm::length(spin) * seconds, axis) * Object().Rotation()));
}
