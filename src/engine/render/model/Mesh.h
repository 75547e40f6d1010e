#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/PackedColor.h"

/// A corner of a mesh. Its normal and colour are those of the triangles that end on it.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    PackedColor color;

    bool operator==(const MeshVertex&) const = default;
};

/// Flat-shaded triangles, clockwise from outside, and a coarser copy of them that casts the shadow.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Vec3> shadowVertices;
    std::vector<std::uint32_t> shadowIndices;
    Bounds bounds;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};
