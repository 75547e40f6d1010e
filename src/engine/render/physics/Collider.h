#pragma once

#include <optional>

#include "engine/render/Listed.h"
#include "engine/render/Ray.h"
#include "engine/scene/Ref.h"

class Collider;

/// Where a ray met a collider.
struct RayHit {
    Vec3 point;
    float distance;
    Ref<Collider> collider;
};

/// A box or a sphere that rays can hit, which moves, turns and scales with its object.
class Collider final : public Listed<Collider> {
public:
    /// The nearest hit among the running colliders on those layers. One that the ray starts inside is not hit.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

    Vec3 center{0};
    Vec3 size{1};
    float radius = 0; ///< Above 0 it is a sphere.
    LayerMask layer;

private:
    void Bind(Binder& layout) override;
    std::optional<float> DistanceAlong(const Ray& ray) const;
};
