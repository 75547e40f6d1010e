#pragma once

#include "engine/base/Color.h"

/// How one copy of a mesh is coloured and lit.
struct MeshLook {
    Color tint{1, 1, 1, 1};  ///< Multiplies the mesh's colours.
    Color flash{1, 1, 1, 0}; ///< Covers the lit mesh by its alpha.
    bool castsShadows = true;
    bool receivesShadows = true;
    bool hazy = false;       ///< Fades with distance even when fog is off.
    bool shadowOnly = false; ///< Invisible but for the shadows that fall on it.

    bool operator==(const MeshLook&) const = default;
};
