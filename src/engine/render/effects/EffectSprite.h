#pragma once

#include <span>
#include <string>

#include "engine/base/DataNode.h"
#include "engine/base/Math.h"

/// A sprite's cell in the atlas that all particles share. The first cell is plain white.
class EffectSprite {
public:
    static constexpr int kCellsPerRow = 8;
    static constexpr int kRows = 4;
    static constexpr int kCellPixels = 256;
    static constexpr glm::ivec2 kAtlasPixels{kCellsPerRow * kCellPixels, kRows* kCellPixels};
    /// The clear rim of a cell, which keeps its neighbours out of the smaller mipmaps.
    static constexpr int kMarginPixels = 8;

    /// The sprite of each cell in use; the list only grows.
    static std::span<const std::string> CellNames();
    static glm::ivec2 TopLeftPixelOf(int cell);

    /// Atlas coordinates of a point of the sprite, given as shares of it from its top left.
    Vec2 Uv(Vec2 share) const { return _topLeft + share * _size; }

    friend void Read(const DataNode& node, EffectSprite& sprite);

private:
    Vec2 _topLeft{0.5f / kCellsPerRow, 0.5f / kRows};
    Vec2 _size{0};
};
