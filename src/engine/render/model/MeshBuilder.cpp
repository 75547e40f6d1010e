/*
 * Appends faces, solids and placed meshes to one growing mesh, where indices of each addition are
 * shifted by the number of vertices already there. Seen and shadow geometry are kept in separate
 * lists, and only the seen one widens the bounds. Since a flat triangle is coloured by its last
 * vertex, every step here keeps that vertex last.
 */
#include "engine/render/model/MeshBuilder.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

/// Triangulates a face as a fan about the corner `hub`, with `hubIndex` last in every triangle.
void AddFan(std::vector<std::uint32_t>& indices, const std::vector<int>& corners, std::size_t base, std::size_t hub,
            std::size_t hubIndex)
{
    // With corners 0 to 3 and hub 1, the triangles are (2, 3, 1) and (3, 0, 1), which keep the
    // winding of the face. Fewer than three corners give none.
    const std::size_t count = corners.size();
    for (std::size_t i = 1; i + 1 < count; ++i)
        for (const std::size_t index :
             {base + corners[(hub + i) % count], base + corners[(hub + i + 1) % count], hubIndex})
            indices.push_back(static_cast<std::uint32_t>(index));
}

void AppendTriangles(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from, std::size_t base,
                     bool reversed)
{
    // Swapping the first two corners turns the winding round and leaves the last in place: (0, 1,
    // 2) on base 10 becomes (11, 10, 12).
    for (std::size_t i = 0; i < from.size(); i += 3)
        for (const std::size_t corner : {reversed ? i + 1 : i, reversed ? i : i + 1, i + 2})
            to.push_back(static_cast<std::uint32_t>(base + from[corner]));
}

} // namespace

void MeshBuilder::AddFace(std::initializer_list<Vec3> corners, const Color& color)
{
    Solid::Face face{std::vector<int>(corners.size()), color};
    std::iota(face.corners.begin(), face.corners.end(), 0);
    AddSolid({corners, {face}});
}

void MeshBuilder::AddSolid(const Solid& solid)
{
    // A flat triangle takes its normal and colour from its last vertex. So faces can share their points as long as
    // each has one to call its own, which leaves under a third of the vertices to transform.
    const std::size_t base = _mesh.vertices.size();
    // All points go in before any extra vertex, so that `base + corner` finds each of them.
    for (const Vec3& point : solid.points) {
        _mesh.vertices.emplace_back().position = point;
        _mesh.bounds.Add(point);
    }
    std::vector<bool> owned(solid.points.size());
    for (const Solid::Face& face : solid.faces) {
        const auto free = std::ranges::find_if(face.corners, [&](int corner) { return !owned[corner]; });
        const std::size_t hub = free == face.corners.end() ? 0 : free - face.corners.begin();
        const int point = face.corners[hub];
        std::size_t index = base + point;
        // Every corner already carries another face's normal and colour, so this face gets a copy
        // of its first one.
        if (owned[point]) {
            index = _mesh.vertices.size();
            _mesh.vertices.emplace_back();
        }
        owned[point] = true;
        _mesh.vertices[index] = {solid.points[point], solid.NormalOf(face), PackedColor(face.color)};
        AddFan(_mesh.indices, face.corners, base, hub, index);
    }
}

void MeshBuilder::AddShadow(const Solid& solid)
{
    // Shadow vertices hold a position only, so faces can share them freely and any corner can be
    // the hub.
    const std::size_t base = _mesh.shadowVertices.size();
    _mesh.shadowVertices.insert(_mesh.shadowVertices.end(), solid.points.begin(), solid.points.end());
    for (const Solid::Face& face : solid.faces)
        AddFan(_mesh.shadowIndices, face.corners, base, 0, base + face.corners.front());
}

void MeshBuilder::AddMesh(const Mesh& mesh, const Mat4& placement, const Color& tint, bool withShadow)
{
    const bool reflected = glm::determinant(placement) < 0;
    // The inverse transpose keeps normals perpendicular to their faces under uneven scales.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
    // The base is the vertex count before this mesh, so the indices must go in ahead of the
    // vertices.
    AppendTriangles(_mesh.indices, mesh.indices, _mesh.vertices.size(), reflected);
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 position(placement * Vec4(vertex.position, 1));
        _mesh.vertices.push_back(
            {position, glm::normalize(turnNormal * vertex.normal), PackedColor(vertex.color.Unpacked() * tint)});
        _mesh.bounds.Add(position);
    }
    if (!withShadow)
        return;
    AppendTriangles(_mesh.shadowIndices, mesh.shadowIndices, _mesh.shadowVertices.size(), reflected);
    for (const Vec3& point : mesh.shadowVertices)
        _mesh.shadowVertices.emplace_back(placement * Vec4(point, 1));
}

std::shared_ptr<const Mesh> MeshBuilder::Build()
{
    return std::make_shared<const Mesh>(std::exchange(_mesh, {}));
}
