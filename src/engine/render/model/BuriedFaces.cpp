#include "engine/render/model/BuriedFaces.h"

#include <algorithm>

#include "engine/render/Bounds.h"

namespace {

/// How deep a point must lie to count as inside, so that no solid buries its own faces or those flush with it.
constexpr float kMargin = 0.02f;

/// The space inside a convex solid.
class Interior {
public:
    explicit Interior(const Solid& solid)
    {
        for (const Vec3& point : solid.points)
            _bounds.Add(point);
        for (const Solid::Face& face : solid.faces) {
            // The innermost corner, since a tapered face is not quite flat.
            const Vec3 normal = solid.NormalOf(face);
            float reach = std::numeric_limits<float>::max();
            for (const int corner : face.corners)
                reach = std::min(reach, glm::dot(normal, solid.points[corner]));
            _planes.emplace_back(normal, kMargin - reach);
        }
    }

    bool Holds(const Vec3& point) const
    {
        return glm::clamp(point, _bounds.min, _bounds.max) == point &&
               std::ranges::all_of(_planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(point, 1)) < 0; });
    }

private:
    Bounds _bounds;
    std::vector<Vec4> _planes;
};

} // namespace

std::vector<Solid> WithoutBuriedFaces(std::vector<Solid> solids)
{
    const std::vector<Interior> interiors(solids.begin(), solids.end());
    for (Solid& solid : solids)
        std::erase_if(solid.faces, [&](const Solid::Face& face) {
            return std::ranges::any_of(interiors, [&](const Interior& interior) {
                return std::ranges::all_of(face.corners,
                                           [&](int corner) { return interior.Holds(solid.points[corner]); });
            });
        });
    return solids;
}
