/*
 * Gives each sprite name a cell of the shared atlas in order of first use, and works out its atlas
 * coordinates without the margin.
 */
#include "engine/render/effects/EffectSprite.h"

#include <algorithm>
#include <vector>

#include "engine/render/SpriteFile.h"

namespace {

std::vector<std::string>& Cells()
{
    static std::vector<std::string> names{""};
    return names;
}

} // namespace

std::span<const std::string> EffectSprite::CellNames()
{
    return Cells();
}

glm::ivec2 EffectSprite::TopLeftPixelOf(int cell)
{
    // Cells fill row by row: cell 10 is column 2 of row 1, so its sprite starts at pixel (520,
    // 264).
    return glm::ivec2(cell % kCellsPerRow, cell / kCellsPerRow) * kCellPixels + kMarginPixels;
}

void Read(const DataNode& node, EffectSprite& sprite)
{
    const Vec2 atlasPixels(EffectSprite::kAtlasPixels);
    const auto cell = std::ranges::find(Cells(), node.Text()) - Cells().begin();
    // Only a new name can get index 32, when all cells are taken; known names still resolve.
    if (cell == EffectSprite::kCellsPerRow * EffectSprite::kRows)
        node.Fail("the atlas of effect sprites is full");
    if (cell == std::ssize(Cells()))
        Cells().push_back(SpriteFile::NameIn(node));
    sprite._topLeft = Vec2(EffectSprite::TopLeftPixelOf(static_cast<int>(cell))) / atlasPixels;
    sprite._size = Vec2(EffectSprite::kCellPixels - 2 * EffectSprite::kMarginPixels) / atlasPixels;
}
