#pragma once

#include "engine/base/DataNode.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/effects/Particle.h"

class Binder;

/// A number drawn afresh for each particle.
struct Spread {
    float min = 0;
    float max = 0;

    float Draw() const;
};

/// One number, or [least, most].
void Read(const DataNode& node, Spread& spread);

/// Where and how particles are born, in the space of their system's object.
struct ParticleSource {
    enum class Shape { Point, Sphere, Dome, Disc, Ring, Cone, Box };

    Shape shape = Shape::Point;
    float radius = 0;
    Vec3 box{0};
    Vec3 direction = kUp; ///< The axis of the shape, and the way that points, cones and boxes send particles.
    float angle = 25;     ///< Between a cone's axis and its side.
    Vec3 velocity{0};     ///< Added to every particle's own.
    Spread life{1, 1};
    Spread speed;
    Spread size{10, 10};
    Spread rotation;
    Spread spin;
    Gradient colors; ///< Each particle takes one colour from anywhere along it.

    void Bind(Binder& layout);
    /// `place`, from 0 to 1, is where the particle stands in its burst, so that a few still fill a shape evenly.
    Particle Spawn(float place) const;
    /// A place for a particle that is born alone.
    static float AnyPlace();
};
