/*
 * Creates an OpenGL object of the chosen kind and deletes it by the matching call; both need the
 * context to be current. An id of 0 marks a handle that owns nothing, as after a move.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

GlObject::GlObject(Kind kind) : _kind(kind)
{
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &_id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &_id);
        break;
    case Kind::Program:
        // Programs alone are returned by their call rather than written through a pointer.
        _id = glCreateProgram();
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &_id);
        break;
    case Kind::Texture:
        glGenTextures(1, &_id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &_id);
        break;
    }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept
{
    // Swapping hands the old object to `other`, whose destructor deletes it.
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
}

GlObject::~GlObject()
{
    if (_id == 0)
        return;
    switch (_kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &_id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &_id);
        break;
    case Kind::Program:
        glDeleteProgram(_id);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &_id);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &_id);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &_id);
        break;
    }
}
