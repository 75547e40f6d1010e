#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// One live particle. Times are in seconds, angles in degrees.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float remainingLifetime = 0;
    float startLifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;

    /// From 0 at birth to 1 at death.
    float Age() const { return 1 - remainingLifetime / startLifetime; }
};
