#pragma once

#include <string>
#include <string_view>

#include "engine/base/DataNode.h"
#include "engine/render/Image.h"

/// The pictures in assets/sprites/, as the world's materials and particles use them.
class SpriteFile {
public:
    /// The sprite's name that `node` holds; fails there when the build made no such sprite.
    static std::string NameIn(const DataNode& node);
    /// Plain white for an empty name, and for a sprite that cannot be read, which is logged.
    static Image Load(std::string_view name);
};
