#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/PackedColor.h"

class Material;

/// A corner of an unlit triangle, in world space, with its colour premultiplied.
struct TranslucentVertex {
    Vec3 position;
    Vec2 uv;
    PackedColor color;
};

/// The unlit triangles of one view (particles, trails, markers), ordered for blending and joined into few draws.
class TranslucentList {
public:
    /// Triangles that are drawn with one call. With no material they use the particle atlas.
    struct Run {
        const Material* material;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void Clear();
    /// Starts the triangles of one object. Lower orders are drawn first, and within an order the deepest.
    void Begin(const Material* material, int order, float depth);
    void AddTriangle(const std::array<TranslucentVertex, 3>& corners);
    /// The corners go round the quad.
    void AddQuad(const std::array<TranslucentVertex, 4>& corners);
    void Sort();

    std::span<const TranslucentVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _sortedIndices; }
    std::span<const Run> Runs() const { return _runs; }

private:
    struct Item {
        Run run;
        int order;
        float depth;
    };

    void Add(std::span<const TranslucentVertex> fan);

    std::vector<TranslucentVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _sortedIndices;
    std::vector<Item> _items;
    std::vector<Run> _runs;
};
