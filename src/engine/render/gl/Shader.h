#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

/// A GLSL ES 3.00 program made from data/shaders/NAME.vert and NAME.frag, which leave out the version line.
class Shader {
public:
    /// Throws std::runtime_error with the compiler's message when the program does not build.
    explicit Shader(std::string_view name) : Shader(name, name) {}
    Shader(std::string_view vertexName, std::string_view fragmentName, std::span<const std::string_view> defines = {});

    void Use() const;

    /// Sets a uniform of the program in use; one that the program lacks is ignored.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, const Vec2& value) const;
    void Set(std::string_view uniform, const Vec3& value) const;
    void Set(std::string_view uniform, const Vec4& value) const;
    void Set(std::string_view uniform, const Color& value) const;
    void Set(std::string_view uniform, const Mat4& value) const;
    void Set(std::string_view uniform, std::span<const Vec4> values) const;

private:
    int Location(std::string_view uniform) const;

    GlObject _program{GlObject::Kind::Program};
    mutable std::map<std::string, int, std::less<>> _locations;
};
