/*
 * Builds the points and faces of the basic solids. Round shapes are lists of rings that Lathe
 * joins band by band; boxes and wedges number their corners by the bits that CornerSigns decodes.
 * The builders may list a face's corners in either direction, because each finishes with
 * FacingOutwards, which relies on the solid being convex. That step reverses corners within a face
 * but keeps the order of the faces, on which callers depend. Taper works afterwards on the
 * finished points.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPointRadius = 1e-4f;
constexpr int kBoxCorners = 8;

struct Ring {
    float radius;
    float y;
};

/// Spares each shape from minding its winding: a face of a convex solid looks away from the middle.
Solid FacingOutwards(Solid solid)
{
    const Vec3 middle =
        std::accumulate(solid.points.begin(), solid.points.end(), Vec3(0)) / static_cast<float>(solid.points.size());
    for (Solid::Face& face : solid.faces)
        if (glm::dot(solid.NormalOf(face), solid.points[face.corners.front()] - middle) < 0)
            std::ranges::reverse(face.corners);
    return solid;
}

/// Adds a ring's points and gives the index of each; a ring with no radius is one point.
std::vector<int> AddRing(Solid& solid, const Ring& ring, int sides)
{
    // Each index starts as that of the next free point. With 4 points present and 3 sides, a ring
    // gives 4, 5, 6 and a pole gives 4, 4, 4.
    std::vector<int> indices(sides, static_cast<int>(solid.points.size()));
    if (ring.radius < kPointRadius) {
        solid.points.emplace_back(0, ring.y, 0);
        return indices;
    }
    for (int i = 0; i < sides; ++i) {
        // The half step makes flat sides face the axes: four sides have their corners at 45, 135,
        // 225 and 315 degrees.
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * kPi / static_cast<float>(sides);
        solid.points.emplace_back(ring.radius * std::cos(angle), ring.y, ring.radius * std::sin(angle));
        indices[i] += i;
    }
    return indices;
}

Solid Lathe(const std::vector<Ring>& rings, int sides)
{
    Solid solid;
    const std::vector<int> first = AddRing(solid, rings.front(), sides);
    std::vector<int> last = first;
    for (std::size_t band = 1; band < rings.size(); ++band) {
        const std::vector<int> next = AddRing(solid, rings[band], sides);
        for (int i = 0; i < sides; ++i) {
            const int j = (i + 1) % sides;
            std::vector<int> corners{last[i], last[j], next[j], next[i]};
            // At a pole two neighbouring corners are the same point, and dropping one turns the
            // quad into a triangle.
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
            solid.faces.push_back({corners});
        }
        last = next;
    }
    // A pole repeats one index, so its ends are equal and it needs no lid. The last ring's lid is
    // added last, which makes it the floor of a dome.
    for (const std::vector<int>& end : {first, last})
        if (end.front() != end.back())
            solid.faces.push_back({end});
    return FacingOutwards(std::move(solid));
}

/// Rings from the top pole downwards.
std::vector<Ring> SphereRings(float radius, int bands, int count)
{
    std::vector<Ring> rings;
    for (int i = 0; i < count; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
        // The sine of a rounded pi is not quite 0, so the bottom pole is set to be a point at
        // whatever radius.
        rings.push_back({i == bands ? 0 : radius * std::sin(angle), radius * std::cos(angle)});
    }
    return rings;
}

/// Bit n of a corner's number tells on which side of axis n it lies.
Vec3 CornerSigns(int corner)
{
    return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
}

/// Adds the six sides of a box; `pointOf(corner, axis)` names the point that a corner has on the side across that axis.
template <typename PointOf>
void AddBoxSides(Solid& box, PointOf pointOf)
{
    for (int axis = 0; axis < 3; ++axis) {
        // One bit changes from corner to corner, so the walk follows the edge of the side: for
        // axis 1 and side 2 it visits 2, 6, 7, 3.
        const int u = 1 << (axis + 1) % 3;
        const int v = 1 << (axis + 2) % 3;
        for (const int side : {0, 1 << axis})
            box.faces.push_back(
                {{pointOf(side, axis), pointOf(side | u, axis), pointOf(side | u | v, axis), pointOf(side | v, axis)}});
    }
}

Solid ChamferedBox(const Vec3& half, float chamfer)
{
    Solid box;
    const auto pointOf = [](int corner, int axis) { return corner * 3 + axis; };
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        // Corner n owns points 3n to 3n + 2, one on each side that it touches, and this triangle
        // cuts it off. The points follow in the loop below.
        box.faces.push_back({{pointOf(corner, 0), pointOf(corner, 1), pointOf(corner, 2)}});
        for (int axis = 0; axis < 3; ++axis) {
            // With a half size of 5 and a chamfer of 1, corner 7 becomes (5, 4, 4), (4, 5, 4) and
            // (4, 4, 5).
            Vec3 point = half - chamfer;
            point[axis] = half[axis];
            box.points.push_back(point * CornerSigns(corner));

            const int neighbour = corner | 1 << axis;
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            // The neighbour differs only if this corner has the axis's bit clear, so each of the
            // 12 edges gets its strip once.
            if (neighbour != corner)
                box.faces.push_back(
                    {{pointOf(corner, u), pointOf(corner, v), pointOf(neighbour, v), pointOf(neighbour, u)}});
        }
    }
    AddBoxSides(box, pointOf);
    return FacingOutwards(std::move(box));
}

} // namespace

Solid Shapes::Box(const Vec3& size, float chamfer)
{
    if (chamfer > 0)
        return ChamferedBox(size * 0.5f, chamfer);
    Solid box;
    for (int corner = 0; corner < kBoxCorners; ++corner)
        box.points.push_back(size * 0.5f * CornerSigns(corner));
    AddBoxSides(box, [](int corner, int) { return corner; });
    return FacingOutwards(std::move(box));
}

Solid Shapes::Wedge(const Vec3& size)
{
    Solid wedge;
    // Leaves out corners 3 and 7, those at positive x and y, so the slope falls from the top at
    // negative x to the bottom at positive x. The faces below index this list, where 3, 4, 5 are
    // corners 4, 5, 6.
    for (const int corner : {0, 1, 2, 4, 5, 6})
        wedge.points.push_back(size * 0.5f * CornerSigns(corner));
    wedge.faces = {{{0, 1, 2}}, {{3, 4, 5}}, {{0, 1, 4, 3}}, {{0, 2, 5, 3}}, {{1, 2, 5, 4}}};
    return FacingOutwards(std::move(wedge));
}

Solid Shapes::Cylinder(float radius, float topRadius, float length, int sides, float chamfer)
{
    const float end = length / 2;
    if (chamfer <= 0)
        return Lathe({{radius, -end}, {topRadius, end}}, sides);
    std::vector<Ring> rings{{radius - chamfer, -end}, {radius, chamfer - end}};
    // A cone has no upper chamfer: this ring is skipped, and the negative radius of the next one
    // makes it the tip.
    if (topRadius >= kPointRadius)
        rings.push_back({topRadius, end - chamfer});
    rings.push_back({topRadius - chamfer, end});
    return Lathe(rings, sides);
}

Solid Shapes::Sphere(float radius, int sides, int bands)
{
    return Lathe(SphereRings(radius, bands, bands + 1), sides);
}

Solid Shapes::Dome(float radius, int sides, int bands)
{
    // Stops short of the equator, which is added below at exactly 0: 6 bands give rings at 0, 30
    // and 60 degrees, and 5 give 0, 36 and 72.
    std::vector<Ring> rings = SphereRings(radius, bands, (bands + 1) / 2);
    rings.push_back({radius, 0});
    return Lathe(rings, sides);
}

void Shapes::Taper(Solid& box, float height, const Vec2& top, float shift)
{
    for (Vec3& point : box.points) {
        // Runs from 0 at the base to 1 at the top. With a factor of 0.5 and a shift of 2, x = 6
        // stays 6 at the base and becomes 5 at the top.
        const float rise = point.y / height + 0.5f;
        point.x = point.x * (1 + (top.x - 1) * rise) + shift * rise;
        point.z *= 1 + (top.y - 1) * rise;
    }
}
