#pragma once

#include <array>
#include <vector>

#include "engine/ui/Box.h"

/// `Auto` slices a sprite that has slices and stretches any other.
enum class SpriteMode { Auto, Simple, Tiled };
/// Radial fills run clockwise from the top.
enum class FillDirection { None, Horizontal, Vertical, Radial };

struct MeshCorner {
    Vec2 position;
    /// From (0, 0) at the picture's bottom left to (1, 1).
    Vec2 uv;
};

/// Corners in order round the edge; a triangle repeats its last one.
using MeshQuad = std::array<MeshCorner, 4>;

MeshQuad QuadOf(const Box& area, const Box& uv);

/// How a picture is laid into a widget's box.
struct SpriteShape {
    Box box;
    Vec2 pictureSize{1, 1};
    Insets slice;
    /// Scales slices and tiles.
    float pictureScale = 1;
    SpriteMode mode = SpriteMode::Auto;
    bool keepAspect = false;
    bool flipX = false, flipY = false;
    FillDirection fill = FillDirection::None;
    bool invertFill = false;
    float fillAmount = 1;

    bool operator==(const SpriteShape&) const = default;
};

/// Replaces the contents of `mesh`, keeping its memory.
void BuildSpriteMesh(const SpriteShape& shape, std::vector<MeshQuad>& mesh);
