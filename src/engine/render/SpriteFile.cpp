/*
 * Checks that a sprite's picture exists while data is being read, and later loads it, falling back
 * to a single white pixel.
 */
#include "engine/render/SpriteFile.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"

namespace {

std::filesystem::path PathOf(std::string_view name)
{
    return Paths::Assets() / "sprites" / (std::string(name) + ".png");
}

} // namespace

std::string SpriteFile::NameIn(const DataNode& node)
{
    static std::set<std::string> found;
    const std::string& name = node.Text();
    // A name that was found before skips the disk, so a sprite named in many places is looked for
    // once.
    if (!found.contains(name) && !std::filesystem::exists(PathOf(name)))
        node.Fail("there is no sprite '" + name + "'");
    return *found.insert(name).first;
}

Image SpriteFile::Load(std::string_view name)
{
    if (!name.empty()) {
        if (std::optional<Image> image = Image::Load(PathOf(name)))
            return std::move(*image);
        Log::Error("Cannot read the sprite " + PathOf(name).string());
    }
    Image white(1, 1);
    std::ranges::fill(white.Pixels(), 255);
    return white;
}
