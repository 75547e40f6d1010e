/*
 * Resolves sprite names to entries of one table, which is read from the index file at the first
 * lookup and grows as pictures of models are asked for. Names are turned into slugs first, so
 * "Guild Flag" and "guild-flag" reach the same entry. The lookups differ in how they meet an
 * unknown name: with a plain null, with a logged error or with a failure at the data node.
 * Pictures are fetched separately, by the slug in the entry.
 */
#include "engine/ui/SpriteLibrary.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/render/Image.h"
#include "engine/render/ModelPictures.h"
#include "engine/render/SpriteFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Files.h"

namespace {

// Throws when the index cannot be read. The static table in `Find` then stays uninitialised, and
// the next lookup tries again.
TextMap<SpriteArt> ReadIndex()
{
    const std::filesystem::path file = Paths::Assets() / "sprites" / "index.yaml";
    const auto text = ReadFile(file);
    if (!text)
        throw std::runtime_error("Cannot read " + file.string());
    const DataNode index = DataFiles::Parse(*text, "assets/sprites/index.yaml");
    TextMap<SpriteArt> sprites;
    for (const auto& [slug, entry] : index.Entries())
        sprites[slug] = {slug, entry.Get<Vec2>("size"), entry.Get<Insets>("slice")};
    return sprites;
}

} // namespace

const SpriteArt* SpriteLibrary::Find(std::string_view name)
{
    static TextMap<SpriteArt> sprites = ReadIndex();
    const std::string slug = Slug(name);
    if (const auto known = sprites.find(slug); known != sprites.end())
        return &known->second;
    // Reached only when the index has no such slug, so a built sprite wins over a model of the
    // same name. The new entry spares later lookups this question. Callers keep pointers to
    // entries, so adding one must not move the others.
    if (const auto size = ModelPictures::SizeOf(slug))
        return &(sprites[slug] = {.slug = slug, .size = *size, .isModelPicture = true});
    return nullptr;
}

std::string SpriteLibrary::Slug(std::string_view name)
{
    std::string slug = ReplaceAll(ToLower(name), " ", "-");
    std::erase_if(slug, [](char letter) { return letter == '(' || letter == ')'; });
    return slug;
}

Image SpriteLibrary::Picture(const SpriteArt& art)
{
    return art.isModelPicture ? ModelPictures::Render(art.slug) : SpriteFile::Load(art.slug);
}

const SpriteArt* SpriteLibrary::Named(const DataNode& name)
{
    if (!name || name.Text().empty())
        return nullptr;
    const SpriteArt* art = Find(name.Text());
    if (!art)
        name.Fail("there is no sprite '" + name.Text() + "'");
    return art;
}

const SpriteArt* SpriteLibrary::FindFor(const SceneObject& user, std::string_view name)
{
    const SpriteArt* art = Find(name);
    if (!art && !name.empty())
        Log::Error(user.Path() + ": there is no sprite '" + std::string(name) + "'");
    return art;
}
