/*
 * Builds GLSL programs from data files and sets their uniforms. The constructor compiles both
 * stages with the same defines, links them and throws if any step fails, so a constructed Shader
 * can be used. The setters act on the program in use, so Use comes before Set. Each finds its
 * uniform through Location, which remembers the answers.
 */
#include "engine/render/gl/Shader.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/storage/DataFiles.h"

namespace {

using Message = std::array<char, 1024>;

// Puts a common prefix before the file's text, compiles it and attaches it to the program. Throws
// with the file's name and the compiler's log on failure.
void AttachStage(GLuint program, GLenum stage, const std::string& file, std::span<const std::string_view> defines)
{
    // The version has to come before anything else in the source, so the defines follow it.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (const std::string_view define : defines)
        source += fmt::format("#define {}\n", define);
    // Restarts the line count, so that the compiler's messages refer to lines of the file and not
    // of the prefix, whose length varies with the defines.
    source += "#line 1\n" + DataFiles::ReadText(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader lives on until its program goes.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return;
    // A longer log is cut to 1023 characters and the closing null.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("{}: {}", file, message.data()));
}

} // namespace

Shader::Shader(std::string_view vertexName, std::string_view fragmentName, std::span<const std::string_view> defines)
{
    AttachStage(_program.Id(), GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertexName), defines);
    AttachStage(_program.Id(), GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", fragmentName), defines);
    // Stages that compile can still fail here, for example when the fragment stage reads an input
    // that the vertex stage does not write.
    glLinkProgram(_program.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &linked);
    if (linked)
        return;
    Message message{};
    glGetProgramInfoLog(_program.Id(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("shaders/{}.frag: {}", fragmentName, message.data()));
}

void Shader::Use() const
{
    glUseProgram(_program.Id());
}

void Shader::Set(std::string_view uniform, int value) const
{
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const
{
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, const Vec2& value) const
{
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const Vec3& value) const
{
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const Vec4& value) const
{
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const Color& value) const
{
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(std::string_view uniform, const Mat4& value) const
{
    // Not transposed, since glm stores matrices column by column as GL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, std::span<const Vec4> values) const
{
    // An empty span has no front element to point at.
    if (!values.empty())
        glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

// Asks the driver once per name. A name the program lacks is stored as -1, which GL ignores when
// setting, so it costs no second query either. Locations stay fixed once a program is linked.
int Shader::Location(std::string_view uniform) const
{
    // The map's transparent comparison finds a view without building a string; one is made only
    // for a new name, because GL needs the closing null.
    if (const auto known = _locations.find(uniform); known != _locations.end())
        return known->second;
    const std::string name(uniform);
    return _locations[name] = glGetUniformLocation(_program.Id(), name.c_str());
}
