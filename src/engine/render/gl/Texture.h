#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

enum class TextureFormat { Rgba, Red, ShadowDepth };

/// How a texture is stored and sampled.
struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba;
    bool mipmaps = false;
    bool repeat = false;
};

/// A picture on the graphics card. The first row given to it lies at v = 0.
///
/// Mipmaps are made on the processor as pictures are uploaded, for the part that changed: the driver's own way would
/// redo a whole atlas page for every small picture, and a software driver would first compile a shader to do it.
class Texture {
public:
    /// A texture whose contents are undefined until they are uploaded or drawn.
    Texture(int width, int height, TextureOptions options = {});
    explicit Texture(const Image& image, TextureOptions options = {});
    /// A fully transparent texture.
    static Texture Clear(int width, int height, TextureOptions options = {});

    /// Replaces a rectangle with tightly packed pixels of the texture's format.
    void Upload(int x, int y, int width, int height, const std::uint8_t* pixels);
    /// Refreshes only that part of the mipmaps when the texture was made clear and the picture lies on whole cells of
    /// `kMipmapCell` pixels, or covers it all.
    void Upload(int x, int y, const Image& image);
    /// Binds the texture to a unit, first bringing its mipmaps up to date.
    void Bind(int unit = 0) const;
    /// Binds it to the first unit without its mipmaps, among which software takes long to choose.
    void BindFullSize() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    unsigned Id() const { return _object.Id(); }

    static constexpr int kMipmapCell = 8;

private:
    struct Area {
        int x, y, width, height;
    };

    /// Fills the area of a level from `source`, beginning at its pixel (left, top).
    void UploadLevel(int level, Area area, const Image& source, int left, int top);
    void UploadBlankLevel(int level);
    void UploadMipmaps(const Image& picture, Area changed);
    int LevelCount() const;
    void SampleMipmaps(bool on) const;

    GlObject _object{GlObject::Kind::Texture};
    int _width;
    int _height;
    TextureOptions _options;
    mutable bool _samplesMipmaps = false;
    mutable bool _mipmapsAreStale = false;
    /// From the level of `kMipmapCell` down, what was last uploaded, from which a part can be shrunk again with its
    /// surroundings. Kept by a texture made clear, which takes pictures one by one.
    std::vector<Image> _smallMipmaps;
};
