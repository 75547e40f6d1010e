#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// The one light that casts shadows.
struct Sunlight {
    Vec3 direction{-0.55f, 0.75f, -0.37f}; ///< Towards the sun.
    Color color = Color::Hex(0xFFF0B8);
    float strength = 0.54f;
    bool shadows = true;
    float shadowDistance = 950; ///< Shadows end this far from the lens.
    float shadowRadius = 0;     ///< When set, shadows cover this far around `shadowCenter` and not the view.
    Vec3 shadowCenter{0};
};

/// The light that comes from all around, and what distance does to colours.
struct Air {
    Color skyAmbient = Color::Hex(0xABADD4);
    Color groundAmbient = Color::Hex(0x8F8078);
    Color fogColor = Color::Hex(0xFFE3C4);
    bool fog = false;
    float fogStart = 900;
    float fogEnd = 4200;
    Vec2 hazeRange{900, 4200}; ///< The fog of backdrops, whether `fog` is on or off.
};

/// What is behind everything: a flat colour, with a gradient down to it across the top of the view.
struct Sky {
    Color background{0, 0, 0, 0};
    Color top{0, 0, 0, 0};
    Color middle{0, 0, 0, 0};
    float height = 0; ///< As a share of the view.
};
