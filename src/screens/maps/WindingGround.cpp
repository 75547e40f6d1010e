/*
 * Builds a winding strip of coloured triangles as a single mesh when the component awakes. Bind
 * reads the shape and the bands, Awake stacks the bands, and AddBand walks along x, joining each
 * row of corners to the one before. The corners go through PointAt, so all bands follow the same
 * middle line.
 */
#include "screens/maps/WindingGround.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(WindingGround);

namespace {

/// Enough to keep the faces of two bands apart.
constexpr float kLayerHeight = 0.2f;
constexpr float kJitter = 0.28f; ///< of a cell

} // namespace

void Read(const DataNode& node, WindingGround::Band& band)
{
    band.width = node.Require("width").As<float>();
    band.colors = node.Require("colours").As<Gradient>();
}

void WindingGround::Bind(Binder& layout)
{
    _x = layout.Required<Vec2>("x");
    _bands = layout.Required<std::vector<Band>>("bands");
    layout.Field("amplitude", _amplitude);
    layout.Field("wavelength", _wavelength);
    layout.Field("crossing", _crossing);
    layout.Field("cell", _cell);
    layout.Field("sheared", _sheared);
}

void WindingGround::Awake()
{
    MeshBuilder mesh;
    // The exchange passes on the current height and then raises it, so three bands lie at 0, 0.2
    // and 0.4.
    float height = 0;
    for (const Band& band : _bands)
        AddBand(mesh, band, std::exchange(height, height + kLayerHeight));
    Object().Add<MeshRenderer>(mesh.Build(), MeshLook{.castsShadows = false});
}

void WindingGround::AddBand(MeshBuilder& mesh, const Band& band, float height)
{
    // A length of 100 with a cell of 24 rounds to 4 steps. At least one step and one lane remain,
    // so the divisions below never meet a zero.
    const int steps = std::max(1, RoundToInt((_x.y - _x.x) / _cell));
    const int lanes = std::max(1, RoundToInt(band.width / _cell));
    const auto cornersAt = [&](int step) {
        std::vector<Vec3> corners;
        for (int lane = 0; lane <= lanes; ++lane) {
            // Corners on the rim stay put, which keeps the outline smooth. Inner ones shift by up
            // to 0.28 of a cell, or 6.72 for a cell of 24, in x and across.
            const bool isOnEdge = lane == 0 || lane == lanes || step == 0 || step == steps;
            const auto jitter = [&] { return isOnEdge ? 0 : _random.Range(-kJitter, kJitter) * _cell; };
            const float x = Lerp(_x.x, _x.y, static_cast<float>(step) / static_cast<float>(steps)) + jitter();
            const float across = band.width * (static_cast<float>(lane) / static_cast<float>(lanes) - 0.5f) + jitter();
            corners.push_back(PointAt(x, across) + kUp * height);
        }
        return corners;
    };

    // Each right-hand row is reused as the next left-hand one. Computing it again would draw new
    // random shifts and open cracks between the steps.
    std::vector<Vec3> left = cornersAt(0);
    for (int step = 1; step <= steps; ++step) {
        std::vector<Vec3> right = cornersAt(step);
        for (std::size_t i = 0; i + 1 < left.size(); ++i) {
            mesh.AddFace({left[i], left[i + 1], right[i + 1]}, band.colors.At(_random.Value()));
            mesh.AddFace({left[i], right[i + 1], right[i]}, band.colors.At(_random.Value()));
        }
        left = std::move(right);
    }
}

Vec3 WindingGround::PointAt(float x, float across) const
{
    const float turnsPerUnit = 2 * std::numbers::pi_v<float> / _wavelength;
    const float phase = (x - _crossing) * turnsPerUnit;
    // The slope is the derivative of the sine, which makes the offset direction perpendicular to
    // the route. At a slope of 1, an offset of 10 moves about -7.07 in x and 7.07 in z. When
    // sheared, the slope counts as 0 and the offset runs purely along z.
    const float slope = _sheared ? 0 : _amplitude * turnsPerUnit * std::cos(phase);
    return Vec3(x, 0, _amplitude * std::sin(phase)) + across * glm::normalize(Vec3(-slope, 0, 1));
}
