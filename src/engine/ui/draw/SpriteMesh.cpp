/*
 * Turns a sprite's shape into textured quads. BuildSpriteMesh first fits the box to the picture's
 * proportions if asked, then picks one way to lay the picture, and mirrors the finished corners
 * last. Slices, tiles and the plain picture all pass through Patches, which crops them to the part
 * that a straight fill shows. A radial fill builds its own fan of triangles instead and takes no
 * notice of slices or tiles.
 */
#include "engine/ui/draw/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace {

/// Collects the patches of a sprite, cut down to the part that its fill shows.
class Patches {
public:
    Patches(const SpriteShape& shape, const Box& box, std::vector<MeshQuad>& mesh) : _shown(box), _mesh(mesh)
    {
        if (shape.fill == FillDirection::None)
            return;
        const int axis = shape.fill == FillDirection::Horizontal ? 0 : 1;
        // A box 200 wide with a fill amount of 0.25 hides 150, taken off the right, or off the
        // left when inverted.
        const float hidden = box.Size()[axis] * (1 - shape.fillAmount);
        if (shape.invertFill)
            _shown.min[axis] += hidden;
        else
            _shown.max[axis] -= hidden;
    }

    void Add(const Box& area, const Box& uv)
    {
        // The uv is cut in the same proportion as the area, so the picture is cropped and not
        // squeezed: losing the right half of a patch also drops the right half of its uv.
        const Box cut = area.Intersection(_shown);
        if (!cut.IsEmpty())
            _mesh.push_back(
                QuadOf(cut, {uv.At((cut.min - area.min) / area.Size()), uv.At((cut.max - area.min) / area.Size())}));
    }

private:
    Box _shown;
    std::vector<MeshQuad>& _mesh;
};

constexpr Box kWholePicture{{0, 0}, {1, 1}};

/// In units. A side that the box stretches by less than this is drawn as if it were not stretched at all.
constexpr float kLeastStretch = 1e-3f;

void AddSlices(const SpriteShape& shape, const Box& box, Patches patches)
{
    const Vec2 low(shape.slice.left, shape.slice.bottom), high(shape.slice.right, shape.slice.top);
    // In a box too small for its corners they shrink evenly, and so stay round.
    const Vec2 room = box.Size() / glm::max(low + high, Vec2(1e-3f));
    // With slices of 20 and 20 in a box 30 wide, room.x is 0.75, so both corners shrink to 15 and
    // meet in the middle. Taking one scale for both axes keeps their proportions.
    const float scale = std::min({shape.pictureScale, room.x, room.y});
    const Vec2 stops[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
    const Vec2 uvs[] = {Vec2(0), low / shape.pictureSize, 1.0f - high / shape.pictureSize, Vec2(1)};
    // Along a side that is not stretched, the slices lie as the whole picture would, and one patch does for three.
    static constexpr int kEverySlice[] = {0, 1, 2, 3}, kWhole[] = {0, 3};
    const auto cutsAlong = [&](int axis) {
        // A picture 100 wide at scale 1 in a box 100 wide needs no cuts along that axis, so stops
        // 0 and 3 are enough.
        const bool isStretched = std::abs(box.Size()[axis] - shape.pictureSize[axis] * scale) >= kLeastStretch;
        return isStretched ? std::span<const int>(kEverySlice) : std::span<const int>(kWhole);
    };
    const std::span<const int> columns = cutsAlong(0), rows = cutsAlong(1);
    for (std::size_t y = 0; y + 1 < rows.size(); ++y)
        for (std::size_t x = 0; x + 1 < columns.size(); ++x) {
            const int left = columns[x], right = columns[x + 1], bottom = rows[y], top = rows[y + 1];
            patches.Add({{stops[left].x, stops[bottom].y}, {stops[right].x, stops[top].y}},
                        {{uvs[left].x, uvs[bottom].y}, {uvs[right].x, uvs[top].y}});
        }
}

void AddTiles(const SpriteShape& shape, const Box& box, Patches patches)
{
    // The floor of one unit keeps the division below from meeting zero and bounds the number of
    // tiles.
    const Vec2 tile = glm::max(shape.pictureSize * shape.pictureScale, Vec2(1));
    // A box 250 wide with tiles of 100 gets 3 columns; the last would reach 300, and Patches cuts
    // it at 250 with half of its uv.
    const glm::ivec2 count = glm::ceil(box.Size() / tile);
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x)
            patches.Add({box.min + tile * Vec2(x, y), box.min + tile * Vec2(x + 1, y + 1)}, kWholePicture);
}

void AddFan(const SpriteShape& shape, const Box& box, std::vector<MeshQuad>& mesh)
{
    // Finds the point on the box's edge at so many eighths of a turn from the top. Dividing by the
    // longer component pushes the direction out to the square: one eighth gives uv (1, 1), the top
    // right corner. Inverting negates the angle, so the fan runs the other way.
    const auto rim = [&](float eighths) {
        const float angle = eighths * std::numbers::pi_v<float> / (shape.invertFill ? -4.0f : 4.0f);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return MeshCorner{box.At(uv), uv};
    };
    const float eighths = shape.fillAmount * 8;
    // Steps of an eighth end on the corners and the middles of the sides, so each outer edge is
    // straight. A fill amount of 0.3 is 2.4 eighths: two full triangles and one that stops at 2.4.
    // Zero adds none.
    for (int i = 0; static_cast<float>(i) < eighths; ++i) {
        const MeshCorner end = rim(std::min(static_cast<float>(i + 1), eighths));
        mesh.push_back({MeshCorner{box.Center(), Vec2(0.5f)}, rim(static_cast<float>(i)), end, end});
    }
}

} // namespace

MeshQuad QuadOf(const Box& area, const Box& uv)
{
    return {{{area.min, uv.min},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
             {area.max, uv.max},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}}};
}

void BuildSpriteMesh(const SpriteShape& shape, std::vector<MeshQuad>& mesh)
{
    // Cleared before the test for an empty box, so that no quads of an earlier shape remain.
    mesh.clear();
    Box box = shape.box;
    if (box.IsEmpty())
        return;
    if (shape.keepAspect) {
        // A picture of 100 by 50 in a box of 200 by 200 has room 2 and 4; the smaller one wins and
        // gives 200 by 100, centred.
        const Vec2 room = box.Size() / shape.pictureSize;
        box = Box::Around(box.Center(), shape.pictureSize * std::min(room.x, room.y));
    }

    if (shape.fill == FillDirection::Radial)
        AddFan(shape, box, mesh);
    else if (shape.mode == SpriteMode::Tiled)
        AddTiles(shape, box, {shape, box, mesh});
    else if (shape.mode == SpriteMode::Auto && shape.slice != Insets())
        AddSlices(shape, box, {shape, box, mesh});
    else
        Patches(shape, box, mesh).Add(box, kWholePicture);

    // Only positions are mirrored, after the fill has been cut, so a fill that starts at the left
    // starts at the right once flipped.
    const Vec2 mirror(shape.flipX ? -1 : 1, shape.flipY ? -1 : 1);
    if (shape.flipX || shape.flipY)
        for (MeshQuad& quad : mesh)
            for (MeshCorner& corner : quad)
                corner.position = box.Center() + (corner.position - box.Center()) * mirror;
}
