/*
 * Finds where rays enter boxes and spheres. Raycast asks each running collider on the wanted
 * layers for its distance and keeps the nearest. DistanceAlong moves the ray into the object's
 * space, where the shape is unturned and centred on the origin, and hands it to the test for its
 * kind.
 */
#include "engine/render/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Collider);

namespace {

// Both take a line from `origin` that advances by `step`, and give the steps to where it enters the shape.

std::optional<float> EnterBox(Vec3 origin, Vec3 step, Vec3 half)
{
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these two sides never crosses them: it misses if it runs outside, and
        // otherwise they set no limit.
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        // From -5 with a step of 1 and a half size of 1, the line is between the sides from 4 to
        // 6.
        const float toMiddle = -origin[axis] / step[axis];
        const float toSide = half[axis] / std::abs(step[axis]);
        enter = std::max(enter, toMiddle - toSide);
        leave = std::min(leave, toMiddle + toSide);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> EnterSphere(Vec3 origin, Vec3 step, float radius)
{
    const float toClosest = -glm::dot(origin, step) / glm::dot(step, step);
    const Vec3 closest = origin + step * toClosest;
    const float inside = radius * radius - glm::dot(closest, closest);
    return inside >= 0 ? std::optional(toClosest - std::sqrt(inside / glm::dot(step, step))) : std::nullopt;
}

} // namespace

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::optional<RayHit> nearest;
    for (Collider* collider : Running()) {
        if (!collider->layer.Overlaps(layers))
            continue;
        const std::optional<float> distance = collider->DistanceAlong(ray);
        // An entry behind the start is negative, which rules out shapes that the ray starts
        // inside.
        if (distance && *distance >= 0 && *distance <= (nearest ? nearest->distance : maxDistance))
            nearest = {ray.PointAt(*distance), *distance, collider};
    }
    return nearest;
}

void Collider::Bind(Binder& layout)
{
    layout.Field("centre", center);
    layout.Field("size", size);
    layout.Field("radius", radius);
    layout.Field("layer", layer);
}

std::optional<float> Collider::DistanceAlong(const Ray& ray) const
{
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // Left at its scaled length on purpose of the result: steps counted along it equal distances
    // along the world's ray.
    const Vec3 step = toLocal * Vec4(ray.direction, 0);
    return radius > 0 ? EnterSphere(origin, step, radius) : EnterBox(origin, step, size / 2.0f);
}
