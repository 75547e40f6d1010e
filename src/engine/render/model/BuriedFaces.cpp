#include "engine/render/model/BuriedFaces.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Bounds.h"

namespace {

/// How deep a point must lie to count as inside, so that no solid buries its own faces or those flush with it.
constexpr float kMargin = 0.02f;
/// Along an axis on which the solids are no wider than this, the grid has a single cell.
constexpr float kFlat = 1e-6f;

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

    const Bounds& Box() const { return _bounds; }

    bool Holds(const Vec3& point) const
    {
        return glm::clamp(point, _bounds.min, _bounds.max) == point &&
               std::ranges::all_of(_planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(point, 1)) < 0; });
    }

private:
    Bounds _bounds;
    std::vector<Vec4> _planes;
};

/// The interiors on a grid over the ground, so that a point is tried only against those that reach its cell.
class InteriorGrid {
public:
    explicit InteriorGrid(const std::vector<Solid>& solids) : _interiors(solids.begin(), solids.end())
    {
        for (const Interior& interior : _interiors) {
            if (!interior.Box().IsEmpty()) {
                _bounds.Add(interior.Box().min);
                _bounds.Add(interior.Box().max);
            }
        }
        _side = std::max(static_cast<int>(std::sqrt(static_cast<float>(_interiors.size()))), 1);
        const Vec3 size = _bounds.Size();
        _scale = {size.x > kFlat ? static_cast<float>(_side) / size.x : 0,
                  size.z > kFlat ? static_cast<float>(_side) / size.z : 0};
        _cells.resize(static_cast<std::size_t>(_side) * _side);
        for (std::size_t index = 0; index < _interiors.size(); ++index) {
            const Interior& interior = _interiors[index];
            if (interior.Box().IsEmpty())
                continue;
            const glm::ivec2 low = CellOf(interior.Box().min), high = CellOf(interior.Box().max);
            for (int row = low.y; row <= high.y; ++row)
                for (int column = low.x; column <= high.x; ++column)
                    _cells[static_cast<std::size_t>(row) * _side + column].push_back(index);
        }
    }

    bool Buries(const Solid& solid, const Solid::Face& face) const
    {
        const auto holdsFace = [&](std::size_t interior) {
            return std::ranges::all_of(face.corners,
                                       [&](int corner) { return _interiors[interior].Holds(solid.points[corner]); });
        };
        if (face.corners.empty())
            return !_interiors.empty();
        // An interior that holds the face holds its first corner, and so reaches that corner's cell.
        const Vec3& corner = solid.points[face.corners.front()];
        if (_bounds.IsEmpty() || glm::clamp(corner, _bounds.min, _bounds.max) != corner)
            return false;
        const glm::ivec2 cell = CellOf(corner);
        return std::ranges::any_of(_cells[static_cast<std::size_t>(cell.y) * _side + cell.x], holdsFace);
    }

private:
    glm::ivec2 CellOf(const Vec3& point) const
    {
        const Vec2 shares = (Vec2(point.x, point.z) - Vec2(_bounds.min.x, _bounds.min.z)) * _scale;
        return glm::clamp(glm::ivec2(glm::floor(shares)), 0, _side - 1);
    }

    std::vector<Interior> _interiors;
    Bounds _bounds;
    int _side = 1;
    Vec2 _scale{0};
    /// Indexes into `_interiors`, row by row.
    std::vector<std::vector<std::size_t>> _cells;
};

} // namespace

std::vector<Solid> WithoutBuriedFaces(std::vector<Solid> solids)
{
    const InteriorGrid interiors(solids);
    for (Solid& solid : solids)
        std::erase_if(solid.faces, [&](const Solid::Face& face) { return interiors.Buries(solid, face); });
    return solids;
}
