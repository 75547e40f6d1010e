/*
 * Builds materials from data and stores their shader properties by name. A node that is a map
 * yields a new material, while a plain name goes through a cache shared by all readers. Keys with
 * a leading underscore become properties, whose type follows from the key's ending or the value's
 * text; other keys fill the fixed fields or fail.
 */
#include "engine/render/Material.h"

#include "engine/render/SpriteFile.h"
#include "engine/storage/DataFiles.h"

namespace {

bool IsNumber(const DataNode& node)
{
    // Only digits, dots and minus signs pass: "0.5" becomes a float, while "1e3" goes on to be
    // read as a colour.
    return node.IsText() && node.Text().find_first_not_of("-.0123456789") == std::string::npos;
}

void ReadProperty(Material& material, const std::string& name, const DataNode& value)
{
    if (name.ends_with("Tex"))
        material.SetTexture(name, SpriteFile::NameIn(value));
    else if (IsNumber(value))
        material.SetFloat(name, value.As<float>());
    else
        material.SetColor(name, value.As<Color>());
}

std::shared_ptr<Material> ReadMaterial(const DataNode& node)
{
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : node.Entries()) {
        if (key.starts_with('_'))
            ReadProperty(*material, key, value);
        else if (key == "shader")
            Read(value, material->shader);
        else if (key == "blend")
            Read(value, material->blend);
        else if (key == "onTop")
            Read(value, material->onTop);
        else if (key == "repeat")
            Read(value, material->repeat);
        else if (key == "textureScale")
            Read(value, material->textureScale);
        else if (key == "textureOffset")
            Read(value, material->textureOffset);
        else if (key == "scrollBy")
            Read(value, material->scrollBy);
        else
            value.Fail("a material has no '" + key + "'");
    }
    return material;
}

} // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName))
{
    SetColor(kColor, Color::White());
    SetFloat(kAlpha, 1);
    SetTexture(kMainTexture, "");
}

Vec4 Material::UvTransform() const
{
    // A scrollBy that names no float property counts as 0. With an offset of (0.25, 0) and a
    // property at 0.5, the offset becomes (0.75, 0).
    return {textureScale, textureOffset + Vec2(GetFloat(scrollBy), 0)};
}

void Material::Set(std::string_view property, Value value)
{
    if (const auto entry = _values.find(property); entry != _values.end())
        entry->second = std::move(value);
    else
        _values.emplace(property, std::move(value));
}

void Read(const DataNode& node, std::shared_ptr<Material>& material)
{
    if (!node.IsText()) {
        material = ReadMaterial(node);
        return;
    }
    static std::map<std::string, std::weak_ptr<Material>> shared;
    // Weak entries let an unused material die; its name then loads afresh.
    std::weak_ptr<Material>& known = shared[node.Text()];
    material = known.lock();
    if (!material)
        known = material = ReadMaterial(DataFiles::Named("materials", node));
}
