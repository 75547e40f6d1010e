#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/Image.h"

namespace {

GLenum StorageOf(TextureFormat format)
{
    if (format == TextureFormat::ShadowDepth)
        return GL_DEPTH_COMPONENT16;
    return format == TextureFormat::Red ? GL_R8 : GL_RGBA8;
}

} // namespace

Texture::Texture(int width, int height, TextureOptions options) : _width(width), _height(height), _options(options)
{
    const auto levels = options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Id());
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), StorageOf(options.format), width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (options.format == TextureFormat::ShadowDepth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::Texture(const Image& image, TextureOptions options) : Texture(image.Width(), image.Height(), options)
{
    Upload(0, 0, image);
}

Texture Texture::Clear(int width, int height, TextureOptions options)
{
    // Row by row, since a whole blank picture would take as much memory again.
    Texture texture(width, height, options);
    const Image row(width, 1);
    for (int y = 0; y < height; ++y)
        texture.Upload(0, y, row);
    return texture;
}

void Texture::Upload(int x, int y, int width, int height, const std::uint8_t* pixels)
{
    const GLenum layout = _options.format == TextureFormat::Red ? GL_RED : GL_RGBA;
    glBindTexture(GL_TEXTURE_2D, Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
    _mipmapsAreStale = _options.mipmaps;
}

void Texture::Upload(int x, int y, const Image& image)
{
    Upload(x, y, image.Width(), image.Height(), image.Pixels().data());
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
    SampleMipmaps(_options.mipmaps);
    if (std::exchange(_mipmapsAreStale, false))
        glGenerateMipmap(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
}

void Texture::BindFullSize() const
{
    glBindTexture(GL_TEXTURE_2D, Id());
    SampleMipmaps(false);
}

void Texture::SampleMipmaps(bool on) const
{
    // Blending two mipmap levels would double the cost of every pixel when drawing in software.
    if (std::exchange(_samplesMipmaps, on) != on)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, on ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}
