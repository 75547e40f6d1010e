#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/model/Mesh.h"
#include "engine/render/model/Solid.h"

/// A piece of a model that moves as one: its solids, its pivot in its parent, and the groups inside it.
struct ModelGroup {
    using Filter = std::function<bool(const ModelGroup&)>;

    std::string name;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Solid> solids;
    std::vector<Solid> shadowSolids;
    std::vector<ModelGroup> children;

    /// An empty group marks a point, such as a muzzle.
    bool IsMarker() const { return solids.empty() && children.empty(); }

    /// Becomes its mirror image across an axis of its parent. The solids are reflected, so scales stay positive.
    void Reflect(int axis);
    /// Takes over the contents of a group placed in this one, which then moves no more on its own.
    void Absorb(ModelGroup part);
    /// Absorbs, at every depth, the groups that are not to be kept.
    void MergeAllBut(const Filter& keep);
    void ForEachNamed(std::string_view groupName, const std::function<void(ModelGroup&)>& visit);

    /// The mesh of this group's own solids; null when it has none.
    std::shared_ptr<const Mesh> BuildMesh() const;
};
