#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/PackedColor.h"
#include "engine/render/model/Mesh.h"

/// One copy of a mesh, laid out as the vertex shader reads it.
struct MeshInstance {
    std::array<Vec4, 3> worldRows;
    PackedColor tint;
    PackedColor flash;
};

/// What besides the mesh keeps copies from sharing a draw.
struct MeshStyle {
    enum class Shadows : std::uint8_t { None, Plain, Soft };

    bool reflected = false;
    Shadows shadows = Shadows::None;
    bool hazy = false;
    bool shadowOnly = false;

    bool operator==(const MeshStyle&) const = default;
};

/// Copies of one mesh that are drawn with one call.
struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    MeshStyle style;
    Bounds bounds; ///< Of all the copies, in the world.
    std::vector<MeshInstance> instances;
};

/// Sorts the meshes of one pass into batches, reusing its memory from frame to frame.
class MeshBatches {
public:
    void Clear();
    void Add(const std::shared_ptr<const Mesh>& mesh, MeshStyle style, const MeshInstance& instance, const Bounds& box);
    /// Puts tall things first: seen from above they hide the ground, whose pixels are then never shaded.
    void Sort();

    std::span<const MeshBatch> All() const { return {_batches.data(), _used}; }

private:
    struct Key {
        const Mesh* mesh;
        MeshStyle style;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<const Mesh*>()(key.mesh); }
    };

    /// Where the batch of a key is in the plan of that number.
    struct Place {
        std::size_t index;
        std::size_t plan;
    };

    std::vector<MeshBatch> _batches;
    std::size_t _used = 0;
    /// Counts the plans, so that places from earlier ones are known to be out of date.
    std::size_t _plan = 0;
    /// Kept from plan to plan, since the same meshes come back every frame and making entries afresh is dear.
    std::unordered_map<Key, Place, KeyHash> _placeOf;
};
