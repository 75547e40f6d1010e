#pragma once

#include "engine/render/model/Solid.h"

/// The primitives that models are made of, centred on their origin. docs/models.md describes each.
class Shapes {
public:
    static Solid Box(const Vec3& size, float chamfer);
    static Solid Wedge(const Vec3& size);
    static Solid Cylinder(float radius, float topRadius, float length, int sides, float chamfer);
    /// Faces go round the shape band by band, so face i lies between ring points i and i + 1 (modulo `sides`).
    static Solid Sphere(float radius, int sides, int bands);
    /// Faces are ordered as on a sphere, and the floor comes last.
    static Solid Dome(float radius, int sides, int bands);

    /// Narrows a box of that height towards its top by the factors for x and z, and leans it along x.
    static void Taper(Solid& box, float height, const Vec2& top, float shift);
};
