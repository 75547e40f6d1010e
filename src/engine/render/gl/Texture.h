#pragma once

#include <cstdint>

#include "engine/render/gl/GlObject.h"

class Image;

enum class TextureFormat { Rgba, Red, ShadowDepth };

/// How a texture is stored and sampled.
struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba;
    bool mipmaps = false;
    bool repeat = false;
};

/// A picture on the graphics card. The first row given to it lies at v = 0.
class Texture {
public:
    /// A texture whose contents are undefined until they are uploaded or drawn.
    Texture(int width, int height, TextureOptions options = {});
    explicit Texture(const Image& image, TextureOptions options = {});
    /// A fully transparent texture.
    static Texture Clear(int width, int height, TextureOptions options = {});

    /// Replaces a rectangle with tightly packed pixels of the texture's format.
    void Upload(int x, int y, int width, int height, const std::uint8_t* pixels);
    void Upload(int x, int y, const Image& image);
    /// Binds the texture to a unit, first bringing its mipmaps up to date.
    void Bind(int unit = 0) const;
    /// Binds it to the first unit without its mipmaps, among which software takes long to choose.
    void BindFullSize() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    unsigned Id() const { return _object.Id(); }

private:
    void SampleMipmaps(bool on) const;

    GlObject _object{GlObject::Kind::Texture};
    int _width;
    int _height;
    TextureOptions _options;
    mutable bool _samplesMipmaps = false;
    mutable bool _mipmapsAreStale = false;
};
