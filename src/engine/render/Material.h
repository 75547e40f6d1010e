#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/DataNode.h"

enum class BlendMode { Normal, Additive };

/// An unlit look: a fragment shader from data/shaders/ and the values of its uniforms, by name.
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kAlpha = "_alpha";
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// A number, a colour, or the name of a sprite.
    using Value = std::variant<float, Color, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Material(std::string shaderName = "unlit");

    void SetColor(std::string_view property, Color value) { Set(property, value); }
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetTexture(std::string_view property, std::string sprite) { Set(property, std::move(sprite)); }
    Color GetColor(std::string_view property) const { return Get(property, Color::White()); }
    float GetFloat(std::string_view property) const { return Get(property, 0.0f); }
    std::string GetTexture(std::string_view property) const { return Get(property, std::string()); }
    const Values& Properties() const { return _values; }

    /// The scale, then the offset, of the texture coordinates, with the scrolling applied.
    Vec4 UvTransform() const;

    bool operator==(const Material&) const = default;

    std::string shader;
    BlendMode blend = BlendMode::Normal;
    bool onTop = false; ///< Shows through whatever stands in front of it.
    bool repeat = false;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    std::string scrollBy; ///< A number property that slides the texture along u.

private:
    void Set(std::string_view property, Value value);

    template <class T>
    T Get(std::string_view property, T fallback) const
    {
        const auto entry = _values.find(property);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    Values _values;
};

/// A map is a material of the reader's own; a name is one from data/materials/, shared while anything holds it.
void Read(const DataNode& node, std::shared_ptr<Material>& material);
