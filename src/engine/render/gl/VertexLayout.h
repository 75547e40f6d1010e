#pragma once

#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

/// Points a vertex attribute at floats in the bound array buffer.
inline void SetFloatAttribute(GLuint location, GLint count, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

/// Points a vertex attribute at a PackedColor in the bound array buffer.
inline void SetColorAttribute(GLuint location, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

/// Binds a buffer and replaces its contents.
template <typename T>
void FillBuffer(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}
