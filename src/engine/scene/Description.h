#pragma once

#include <string_view>

#include "engine/base/DataNode.h"

/// Expands the styles, includes, parameters and repeats of an object's description, as docs/scene-data.md tells.
/// What comes out holds only names, transforms, components and children. Each description is expanded once.
class Description {
public:
    static const DataNode& OfFile(std::string_view file);
    static const DataNode& Resolve(const DataNode& description);
};
