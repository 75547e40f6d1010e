#pragma once

#include <utility>

/// Owns one OpenGL object and deletes it with itself.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Id() const { return _id; }

private:
    Kind _kind;
    unsigned _id = 0;
};
