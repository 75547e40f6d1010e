/*
 * Builds the ground once, in Awake, out of coloured faces shared out among mesh builders that each
 * cover a stretch of x. Bind reads the sizes, colours and strips; Awake sizes the builders, adds
 * the strips, then the ground, and turns each builder that got any faces into a child object.
 * PieceAt picks the builder for a face, so the builders must exist before AddStrip or AddGround
 * runs.
 */
#include "stage/arena/Terrain.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "stage/world/FieldSpots.h"

REGISTER_COMPONENT(Terrain);

namespace {

/// Narrow, so that little is drawn beyond the view and a point light is worked out for few pixels.
constexpr float kPieceWidth = 125;
constexpr float kJitter = 0.3f; ///< of a cell
/// Each strip lies this much above the one before, which is enough to keep their faces apart.
constexpr float kLayerHeight = 0.06f;
constexpr Vec2 kForegroundDepths{-110, -215};

} // namespace

void Read(const DataNode& node, Terrain::Strip& strip)
{
    strip.width = node.Require("width").As<float>();
    strip.colors = node.Require("colours").As<Gradient>();
    strip.ragged = node.Get("ragged", 0.0f);
    strip.dash = node.Get("dash", 0.0f);
    strip.reach = node.Get("reach", 0.0f);
    strip.depths = node.Get<std::vector<float>>("z");
    // Depths given outright win. Otherwise the strip is repeated on each lane at each offset, so
    // lanes at 0 and 100 with offsets -10 and 10 give -10, 10, 90 and 110.
    if (!strip.depths.empty())
        return;
    for (const Vec3 lane : FieldSpots::Of(FieldSpots::Kind::Lane)) {
        for (const float offset : node.Get<std::vector<float>>("offsets", {0}))
            strip.depths.push_back(lane.z + offset);
    }
}

void Terrain::Bind(Binder& layout)
{
    _colors = layout.Required<Gradient>("colours");
    layout.Field("halfWidth", _halfWidth);
    layout.Field("depths", _depths);
    // Must be above 0: the ground is divided by it, and strips without dashes advance by it.
    layout.Field("cell", _cell);
    layout.Field("foreground", _foreground);
    layout.Field("strips", _strips);
}

void Terrain::Awake()
{
    // A half width of 1500 gives 3000 / 125 + 1 = 25 pieces; the extra one takes what starts at
    // the right edge or is jittered past it.
    _pieces.resize(static_cast<std::size_t>(2 * _halfWidth / kPieceWidth) + 1);
    // From the top down, so that what a layer covers is never shaded.
    for (std::size_t layer = _strips.size(); layer > 0; --layer) {
        // Layers count from 1, so the first strip lies at 0.06 and the third at 0.18, all above
        // the ground at 0.
        const Strip& strip = _strips[layer - 1];
        for (const float depth : strip.depths)
            AddStrip(strip, depth, static_cast<float>(layer) * kLayerHeight);
    }
    AddGround();
    // The exchange leaves _pieces empty, so PieceAt must not be called from here on.
    for (MeshBuilder& piece : std::exchange(_pieces, {})) {
        if (!piece.IsEmpty())
            Scene::Create("Piece", &Object()).Add<MeshRenderer>(piece.Build(), MeshLook{.castsShadows = false});
    }
}

void Terrain::AddGround()
{
    const int columns = RoundToInt(2 * _halfWidth / _cell);
    // With the default sizes 612 / 25 rounds to 24 rows, which the Lerp below spreads over the
    // whole depth, 25.5 apart.
    const int rows = RoundToInt((_depths.y - _depths.x) / _cell);
    const auto cornersOfRow = [&](int row) {
        const float z = Lerp(_depths.x, _depths.y, static_cast<float>(row) / static_cast<float>(rows));
        std::vector<Vec3> corners;
        for (int column = 0; column <= columns; ++column) {
            // Neighbours in a row close in by at most 0.6 of a cell, so they never swap places.
            // The last row gets no jitter in z, which keeps the far edge straight.
            const Vec3 jitter{_random.Range(-kJitter, kJitter), 0, row < rows ? _random.Range(-kJitter, kJitter) : 0};
            corners.push_back(Vec3(static_cast<float>(column) * _cell - _halfWidth, 0, z) + jitter * _cell);
        }
        return corners;
    };

    std::vector<Vec3> near = cornersOfRow(0);
    for (int row = 1; row <= rows; ++row) {
        std::vector<Vec3> far = cornersOfRow(row);
        for (std::size_t i = 0; i + 1 < near.size(); ++i) {
            std::array quad{near[i], far[i], far[i + 1], near[i + 1]};
            // Starting from another corner can switch the diagonal that splits the quad, while
            // both triangles keep their winding.
            std::rotate(quad.begin(), quad.begin() + _random.Range(0, 2), quad.end());
            MeshBuilder& piece = PieceAt(quad[0].x);
            piece.AddFace({quad[0], quad[1], quad[2]}, GroundColorAt((quad[0] + quad[1] + quad[2]) / 3.0f));
            piece.AddFace({quad[0], quad[2], quad[3]}, GroundColorAt((quad[0] + quad[2] + quad[3]) / 3.0f));
        }
        // The next row reuses these very corners; new jitter for them would open cracks between
        // the rows.
        near = std::move(far);
    }
}

void Terrain::AddStrip(const Strip& strip, float depth, float height)
{
    const auto edgeAt = [&](float x, float side) {
        return Vec3(x, height, depth + side * strip.width / 2 + _random.Range(-strip.ragged, strip.ragged));
    };
    const float reach = strip.reach > 0 ? strip.reach : _halfWidth;
    const float length = strip.dash > 0 ? strip.dash : _cell;

    Vec3 near = edgeAt(-reach, -1), far = edgeAt(-reach, 1);
    // Odd pieces of a dashed strip are gaps. With a reach of 100 and dashes of 40, faces run from
    // -60 to -20 and from 20 to 60.
    for (int piece = 1; near.x < reach; ++piece) {
        const Vec3 nextNear = edgeAt(near.x + length, -1), nextFar = edgeAt(near.x + length, 1);
        if (strip.dash == 0 || piece % 2 == 0)
            PieceAt(near.x).AddFace({near, far, nextFar, nextNear}, strip.colors.At(_random.Value()));
        near = nextNear;
        far = nextFar;
    }
}

Color Terrain::GroundColorAt(Vec3 point)
{
    // Broad drifts of light and dark, under each triangle's own shade.
    const float drift = std::sin(point.x * 0.011f + 2 * std::sin(point.z * 0.017f)) * std::cos(point.z * 0.021f);
    // The drift lies within -1 and 1, so the place in the gradient stays within 0 and 1.
    const Color shade = _colors.At(0.5f + 0.25f * drift + _random.Range(-0.25f, 0.25f));
    // Runs from nothing at z -110 to the foreground's full alpha at -215; halfway, at -162.5, it
    // is half that alpha.
    const float cover = _foreground.a * InverseLerp(kForegroundDepths.x, kForegroundDepths.y, point.z);
    return Lerp(shade, _foreground.WithAlpha(1), cover);
}

MeshBuilder& Terrain::PieceAt(float x)
{
    // Jitter can push a corner past either edge, hence the clamp. At the default width, x 0 falls
    // in piece 12.
    const int last = static_cast<int>(_pieces.size()) - 1;
    return _pieces[static_cast<std::size_t>(std::clamp(TruncateToInt((x + _halfWidth) / kPieceWidth), 0, last))];
}
