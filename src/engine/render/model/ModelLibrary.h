#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/render/model/Mesh.h"

/// A group of a model, ready to become an object.
struct ModelNode {
    std::string name;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::shared_ptr<const Mesh> mesh; ///< Null for a group with no solids of its own.
    std::vector<ModelNode> children;
};

/// Which model is wanted, and in what form.
struct ModelRequest {
    DataNode name;
    std::string team = "blue";
    DataNode swap;
    /// The groups that keep a pivot of their own, besides markers; every named group when not given.
    std::optional<std::vector<std::string>> moving;
};

/// Builds each form of a model once. Groups that come out equal share one mesh, even across models and teams.
class ModelLibrary {
public:
    /// The result lives as long as the program.
    static const ModelNode& Get(const ModelRequest& request);
    /// The whole model as one mesh; null when it has no solids.
    static std::shared_ptr<const Mesh> Merged(ModelRequest request);
};
