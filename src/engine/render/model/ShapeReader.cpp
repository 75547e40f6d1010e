/*
 * Turns a part's description into solids ready for placing. ReadShape picks a reader by the key
 * that the part has; each reader takes its sizes, has Shapes build the geometry and colours it
 * with Paint. All but the star yield a pair, the solid that is seen and a simpler one for the
 * shadow, and the shadow is kept if the part is large enough. Painting goes by the direction of
 * the normals, so it happens while a solid still stands upright and untapered.
 */
#include "engine/render/model/ShapeReader.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/Shapes.h"

namespace {

constexpr float kChamferShare = 0.18f;
constexpr float kLargestDefaultChamfer = 2;
// Below a half, so that chamfers from opposite sides never meet: a side of 4 allows 1.9 at each
// end and keeps 0.2 between them.
constexpr float kLargestChamferShare = 0.475f;
constexpr int kDefaultSides = 10;
constexpr int kDefaultBands = 6;
constexpr int kStarPoints = 5;

constexpr float kHighlight = 0.2f;
// Limits on a normal's y.
constexpr float kTopFace = 0.95f;
constexpr float kBoxHighlightFrom = 0.1f;
// The chamfer of a straight cylinder with ten sides has a normal whose y is about 0.69, which
// passes this; the upright sides have 0.
constexpr float kCylinderHighlightFrom = 0.55f;

/// A shadow has no chamfers, so it is drawn in by this share of one to cover about the same ground.
constexpr float kShadowInset = 0.3f;
constexpr float kSmallestCaster = 4.5f;
constexpr int kShadowBands = 4;

enum class Axis { X, Y, Z };

struct Shape {
    Solid seen;
    Solid shadow;
};

int ReadCount(const DataNode& part, std::string_view key, int fallback, int least)
{
    const int count = part.Get(key, fallback);
    // The fallbacks meet their minimums, so a failure concerns a value that the part itself gives.
    if (count < least)
        part[key].Fail("a shape needs at least " + std::to_string(least) + " " + std::string(key));
    return count;
}

/// Colours the faces of an unplaced solid; those that slope upwards by more than `highlightFrom` are lightened.
void Paint(Solid& solid, const DataNode& part, const ModelPalette& palette, float highlightFrom = kTopFace)
{
    const Color colour = palette.Resolve(part.Require("colour"));
    const Color cap = part["cap"] ? palette.Resolve(part["cap"]) : colour;
    for (Solid::Face& face : solid.faces) {
        const float rise = solid.NormalOf(face).y;
        if (rise > kTopFace)
            face.color = cap;
        else
            face.color = rise > highlightFrom ? Lerp(colour, Color::White(), kHighlight) : colour;
    }
}

Shape ReadBox(const DataNode& part, const ModelPalette& palette)
{
    const auto size = part["box"].As<Vec3>();
    const float smallest = std::min({size.x, size.y, size.z});
    if (smallest <= 0)
        part.Fail("a box needs three sizes above 0");
    // A smallest side of 10 gets 1.8 by default, and one of 20 gets 2 instead of 3.6. The outer
    // limit also holds for a chamfer that the part gives.
    const float chamfer = std::min(part.Get("chamfer", std::min(smallest * kChamferShare, kLargestDefaultChamfer)),
                                   smallest * kLargestChamferShare);
    Shape box{Shapes::Box(size, chamfer), Shapes::Box(size - 2 * kShadowInset * chamfer, 0)};
    // Tapering makes the sides slope, which could push them past the low highlight limit, so the
    // colours are settled first.
    Paint(box.seen, part, palette, kBoxHighlightFrom);
    // Both solids taper over the seen height. The shadow is a little shorter, and with its own
    // height it would follow a different slope.
    for (Solid* solid : {&box.seen, &box.shadow})
        Shapes::Taper(*solid, size.y, part.Get("top", Vec2(1)), part.Get("shift", 0.0f));
    return box;
}

Shape ReadCylinder(const DataNode& part, const ModelPalette& palette)
{
    const bool isCone = !part["cylinder"];
    const auto size = part[isCone ? "cone" : "cylinder"].As<Vec2>();
    const float top = isCone ? 0 : part.Get("top", size.x);
    const int sides = ReadCount(part, "sides", kDefaultSides, 3);
    // At half the length the two chamfers meet in the middle; more would make their rings cross.
    const float chamfer = std::min(part.Get("chamfer", 0.0f), size.y / 2);
    const float inset = kShadowInset * chamfer;
    const Axis axis = part.Get("axis", Axis::Y);

    // For a chamfered cone the shadow's top radius falls below 0, which the lathe takes as a
    // point.
    Shape cylinder{Shapes::Cylinder(size.x, top, size.y, sides, chamfer),
                   Shapes::Cylinder(size.x - inset, top - inset, size.y - 2 * inset, sides, 0)};
    // The cylinder is painted before it is laid on its axis, so the cap colour stays with the end
    // that was up. A lying one gets no highlight, as its upper chamfer ends up facing sideways.
    Paint(cylinder.seen, part, palette, chamfer > 0 && axis == Axis::Y ? kCylinderHighlightFrom : kTopFace);
    if (axis != Axis::Y)
        for (Solid* solid : {&cylinder.seen, &cylinder.shadow})
            solid->Transform(glm::mat4_cast(Euler(axis == Axis::X ? Vec3(0, 0, -90) : Vec3(90, 0, 0))));
    return cylinder;
}

Shape ReadSphere(const DataNode& part, const ModelPalette& palette)
{
    const bool isDome = !part["sphere"];
    const auto radius = part[isDome ? "dome" : "sphere"].As<float>();
    const int sides = ReadCount(part, "sides", kDefaultSides, 3);
    const int bands = ReadCount(part, "bands", kDefaultBands, 2);
    const auto make = isDome ? Shapes::Dome : Shapes::Sphere;

    Shape sphere{make(radius, sides, bands), make(radius, sides, std::min(bands, kShadowBands))};
    Paint(sphere.seen, part, palette);
    if (isDome && part["stripes"]) {
        const Color stripe = palette.Resolve(part["stripes"]);
        // The last face is the floor and stays plain. With 10 sides, face 13 is number 3 of its
        // band and gets a stripe; with an odd count two plain faces meet where the band closes.
        for (std::size_t face = 0; face + 1 < sphere.seen.faces.size(); ++face)
            if (face % sides % 2 == 1)
                sphere.seen.faces[face].color = stripe;
    }
    return sphere;
}

Shape ReadWedge(const DataNode& part, const ModelPalette& palette)
{
    Solid wedge = Shapes::Wedge(part["wedge"].As<Vec3>());
    Paint(wedge, part, palette);
    return {wedge, wedge};
}

ModelGroup ReadStar(const DataNode& part, const ModelPalette& palette)
{
    const auto radius = part["star"].As<float>();
    Solid point = Shapes::Box(radius * Vec3(0.68f, 1, 0.22f), 0);
    Paint(point, part, palette);
    Shapes::Taper(point, radius, {0.02f, 0.5f}, 0);
    // Lifts the base of the point to the origin, so that the turns below swing it round the star's
    // middle.
    point.Transform(glm::translate(Mat4(1), kUp * radius / 2.0f));

    ModelGroup star;
    for (int i = 0; i < kStarPoints; ++i) {
        star.solids.push_back(point);
        // Turns add up from copy to copy: the points stand at 0, 72, 144, 216 and 288 degrees.
        point.Transform(glm::mat4_cast(AngleAxis(360.0f / kStarPoints, kForward)));
    }
    if (radius > kSmallestCaster)
        star.shadowSolids = star.solids;
    return star;
}

Shape ReadConvexShape(const DataNode& part, const ModelPalette& palette)
{
    if (part["box"])
        return ReadBox(part, palette);
    if (part["cylinder"] || part["cone"])
        return ReadCylinder(part, palette);
    if (part["sphere"] || part["dome"])
        return ReadSphere(part, palette);
    if (part["wedge"])
        return ReadWedge(part, palette);
    part.Fail("a part is a box, cylinder, cone, sphere, dome, wedge, star, group or use");
}

// Goes by the longest side after the part's own scale: 3 by 2 by 1 at scale 2 measures 6 and casts
// a shadow, at scale 1 it does not.
bool IsWorthAShadow(const Solid& solid, const Vec3& scale)
{
    Bounds bounds;
    for (const Vec3& point : solid.points)
        bounds.Add(point * scale);
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z}) > kSmallestCaster;
}

} // namespace

ModelGroup ReadShape(const DataNode& part, const ModelPalette& palette)
{
    if (part["star"])
        return ReadStar(part, palette);
    Shape shape = ReadConvexShape(part, palette);
    ModelGroup group;
    if (IsWorthAShadow(shape.seen, part.Get("scale", Vec3(1))))
        group.shadowSolids.push_back(std::move(shape.shadow));
    group.solids.push_back(std::move(shape.seen));
    return group;
}
