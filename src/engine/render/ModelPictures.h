#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/base/Math.h"
#include "engine/render/Image.h"

/// The pictures of cards, chests and arenas, which data/pictures/ declares and which are rendered from their models.
/// "NAME-in-TEAM" is the picture NAME in the colours of that team.
class ModelPictures {
public:
    static constexpr float kPixelsPerUnit = 2;

    static std::vector<std::string> Names();
    /// In interface units; nothing when there is no such picture. Needs no OpenGL.
    static std::optional<Vec2> SizeOf(std::string_view name);

    /// Draws a picture on a transparent background; empty when there is no such picture. The framebuffer and the
    /// viewport are kept, but no other OpenGL state.
    static Image Render(std::string_view name);
    /// The same for a description in the form of an entry of data/pictures/.
    static Image RenderEntry(const DataNode& entry);
};
