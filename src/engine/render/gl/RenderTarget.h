#pragma once

#include <array>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/Texture.h"

/// A surface to draw on, with a depth buffer, whose picture can then be used as a texture.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples = 1);

    /// Makes this the surface that is drawn on, and the viewport all of it.
    void Bind() const;
    /// Brings the texture up to date with what was drawn, and leaves its framebuffer bound.
    void Resolve() const;
    /// Replaces the pixels of the bound framebuffer, which must be as large, with the texture's.
    void CopyOut() const;
    /// Copies the texture's pixels, from v = 0 on, into a picture; what overhangs is cut off.
    void ReadInto(Image& image, int left, int top) const;
    /// Reads the bound framebuffer, which may be the window's, from its top row down.
    static Image ReadPixels(int width, int height);

    const Texture& ColorTexture() const { return _texture; }
    int Width() const { return _texture.Width(); }
    int Height() const { return _texture.Height(); }

private:
    Texture _texture;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    GlObject _depth{GlObject::Kind::Renderbuffer};
    std::optional<GlObject> _sampledFramebuffer;
    std::optional<GlObject> _sampledColor;
};

/// Remembers the bound framebuffer and viewport, and returns to them when it goes out of scope.
class SavedFramebuffer {
public:
    SavedFramebuffer();
    SavedFramebuffer(const SavedFramebuffer&) = delete;
    SavedFramebuffer& operator=(const SavedFramebuffer&) = delete;
    ~SavedFramebuffer() { Bind(); }

    void Bind() const;

private:
    int _framebuffer = 0;
    std::array<int, 4> _viewport{};
};
