/*
 * Stores pictures in GL textures and keeps their mipmaps current. A picture upload that covers the
 * texture, or lies on whole cells of a texture made clear, shrinks the changed part on the
 * processor and uploads it level by level. Other uploads to a mipmapped texture mark the levels
 * stale, and the next Bind has the driver remake them. Uploads use whichever unit is active, so
 * Bind returns to the first unit when done.
 */
#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include <GLES3/gl3.h>

namespace {

/// The level whose pixels each stand for a whole cell.
constexpr int kCellLevel = std::countr_zero(static_cast<unsigned>(Texture::kMipmapCell));
/// Rows of zeros uploaded at a time when clearing, so that a blank page need not be held whole.
constexpr int kBlankRows = 16;

GLenum StorageOf(TextureFormat format)
{
    if (format == TextureFormat::ShadowDepth)
        return GL_DEPTH_COMPONENT16;
    return format == TextureFormat::Red ? GL_R8 : GL_RGBA8;
}

/// Where along a side of the larger level a pixel of the smaller one is sampled, between two pixels: as the driver
/// would, drawing one level into the next with a linear filter and weights of 1/256.
struct Tap {
    int low, high, highWeight;
};

constexpr int kWholeWeight = 256;

// Lines up the centres of the pixels on both levels. Going from 5 pixels to 2, pixel 0 falls at
// 0.5 * 5 / 2 - 0.5 = 0.75, giving pixels 0 and 1 with 192 of 256 on the higher; pixel 1 falls at
// 3.25, giving 3 and 4 with 64. Clamping keeps both taps inside, so a side of 1 samples pixel 0
// twice.
Tap TapOf(int smallerPixel, int largerSide, int smallerSide)
{
    if (largerSide == 2 * smallerSide)
        return {2 * smallerPixel, 2 * smallerPixel + 1, kWholeWeight / 2};
    const double at = (smallerPixel + 0.5) * largerSide / smallerSide - 0.5;
    const double low = std::floor(at);
    const int first = static_cast<int>(low);
    return {std::clamp(first, 0, largerSide - 1), std::clamp(first + 1, 0, largerSide - 1),
            static_cast<int>(std::lround((at - low) * kWholeWeight))};
}

// Adds half the whole weight before shifting, to round to nearest: 10 and 20 with weight 192 make
// 17.5, which becomes 18.
int Mix(int low, int high, int highWeight)
{
    return (low * kWholeWeight + (high - low) * highWeight + kWholeWeight / 2) >> 8;
}

/// Remakes the pixels from `left` to `right` and from `top` to `bottom` of `smaller` out of `larger`.
void Shrink(const Image& larger, Image& smaller, int left, int top, int right, int bottom)
{
    // A shortcut for the exact half. Mix with weight 128 reduces to (low + high + 1) >> 1, so this
    // gives the same bytes as the general loop below, rounding after each of the two steps.
    if (larger.Width() == 2 * smaller.Width() && larger.Height() == 2 * smaller.Height()) {
        // Halfway between two pixels the weights are even, and a pixel is the mean of four.
        const auto mean = [](int one, int other) { return (one + other + 1) >> 1; };
        constexpr int kStep = Image::kChannels;
        for (int y = top; y < bottom; ++y) {
            const std::uint8_t* upper = larger.Pixel(2 * left, 2 * y);
            const std::uint8_t* lower = larger.Pixel(2 * left, 2 * y + 1);
            std::uint8_t* out = smaller.Pixel(left, y);
            for (int x = left; x < right; ++x, upper += 2 * kStep, lower += 2 * kStep, out += kStep) {
                for (int i = 0; i < kStep; ++i)
                    out[i] = static_cast<std::uint8_t>(
                        mean(mean(upper[i], upper[i + kStep]), mean(lower[i], lower[i + kStep])));
            }
        }
        return;
    }
    // Blends along the row first, then between the rows. Positions come from the sizes of the
    // whole images, not of the area, so remaking a part gives the same pixels as remaking
    // everything.
    for (int y = top; y < bottom; ++y) {
        const Tap row = TapOf(y, larger.Height(), smaller.Height());
        std::uint8_t* out = smaller.Pixel(left, y);
        for (int x = left; x < right; ++x) {
            const Tap column = TapOf(x, larger.Width(), smaller.Width());
            const std::uint8_t* upperLeft = larger.Pixel(column.low, row.low);
            const std::uint8_t* upperRight = larger.Pixel(column.high, row.low);
            const std::uint8_t* lowerLeft = larger.Pixel(column.low, row.high);
            const std::uint8_t* lowerRight = larger.Pixel(column.high, row.high);
            for (int i = 0; i < Image::kChannels; ++i) {
                const int upper = Mix(upperLeft[i], upperRight[i], column.highWeight);
                const int lower = Mix(lowerLeft[i], lowerRight[i], column.highWeight);
                *out++ = static_cast<std::uint8_t>(Mix(upper, lower, row.highWeight));
            }
        }
    }
}

// Goes row by row because the images differ in width; the source must fit inside the target at
// that place.
void CopyInto(const Image& source, Image& target, int left, int top)
{
    for (int y = 0; y < source.Height(); ++y)
        std::copy_n(source.Pixel(0, y), source.Width() * Image::kChannels, target.Pixel(left, top + y));
}

Image Shrunk(const Image& larger)
{
    // Halves round down but never reach 0, as GL sizes its levels: 5 by 1 becomes 2 by 1.
    Image smaller(std::max(larger.Width() / 2, 1), std::max(larger.Height() / 2, 1));
    Shrink(larger, smaller, 0, 0, smaller.Width(), smaller.Height());
    return smaller;
}

} // namespace

// Works on the first unit, so whatever was bound there is replaced. The storage is immutable: its
// size, format and number of levels are settled here.
Texture::Texture(int width, int height, TextureOptions options) : _width(width), _height(height), _options(options)
{
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Id());
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(LevelCount()), StorageOf(options.format), width, height);
    // Matches the initial `_samplesMipmaps`, which SampleMipmaps trusts when deciding whether to
    // call GL.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Sampling then compares a reference depth with the stored one and returns the result of the
    // test, not the depth.
    if (options.format == TextureFormat::ShadowDepth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::Texture(const Image& image, TextureOptions options) : Texture(image.Width(), image.Height(), options)
{
    Upload(0, 0, image);
}

Texture Texture::Clear(int width, int height, TextureOptions options)
{
    Texture texture(width, height, options);
    // Sides must be whole cells, so that the levels down to the cells' level halve exactly and a
    // cell ends up as one pixel.
    const bool keepsSmallMipmaps = options.mipmaps && options.format == TextureFormat::Rgba &&
                                   width % kMipmapCell == 0 && height % kMipmapCell == 0;
    for (int level = 0; level < texture.LevelCount(); ++level) {
        texture.UploadBlankLevel(level);
        // The first kept image is level 3, so a level's index is its number less kCellLevel. A 64
        // by 32 texture keeps 8 by 4, 4 by 2, 2 by 1 and 1 by 1.
        if (keepsSmallMipmaps && level >= kCellLevel)
            texture._smallMipmaps.emplace_back(std::max(width >> level, 1), std::max(height >> level, 1));
    }
    return texture;
}

// Counts halvings of the longer side down to 1: 64 gives 7 levels, and so does 100.
int Texture::LevelCount() const
{
    return _options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(_width, _height))) : 1;
}

void Texture::Upload(int x, int y, int width, int height, const std::uint8_t* pixels)
{
    const GLenum layout = _options.format == TextureFormat::Red ? GL_RED : GL_RGBA;
    glBindTexture(GL_TEXTURE_2D, Id());
    // Rows are tightly packed, and one-byte pixels need not fill the four-byte multiple that GL
    // assumes by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
    if (_options.mipmaps) {
        _mipmapsAreStale = true;
        // The kept levels no longer match the texture. Without them, later partial uploads also
        // leave the mipmaps to the driver.
        _smallMipmaps.clear();
    }
}

void Texture::Upload(int x, int y, const Image& image)
{
    if (image.IsEmpty())
        return;
    const Area area{x, y, image.Width(), image.Height()};
    const bool isWhole = x == 0 && y == 0 && area.width == _width && area.height == _height;
    // A 24 by 24 picture at (8, 16) qualifies; one 20 wide does not, as its edge pixels would
    // share a mipmap pixel with neighbours that are not at hand.
    const bool isOnCells =
        !_smallMipmaps.empty() && std::ranges::all_of(std::array{x, y, area.width, area.height},
                                                      [](int length) { return length % kMipmapCell == 0; });
    if (!_options.mipmaps || _options.format != TextureFormat::Rgba || !(isWhole || isOnCells)) {
        Upload(x, y, area.width, area.height, image.Pixels().data());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, Id());
    UploadLevel(0, area, image, 0, 0);
    UploadMipmaps(image, area);
}

// For an 8 by 8 picture at (8, 16) in a 64 by 64 texture, level 3 changes one pixel at (1, 2).
// Level 4 then remakes columns 0 to 1 and rows 0 to 2 from the kept level 3, neighbours included.
// With no kept levels the picture covers the texture and shrinks alone all the way down.
void Texture::UploadMipmaps(const Image& picture, Area changed)
{
    // Down to the cells' level the picture shrinks on its own; below it, its surroundings join in.
    const Image* larger = &picture;
    Image shrunk;
    for (int level = 1; level < LevelCount(); ++level) {
        if (level <= kCellLevel || _smallMipmaps.empty()) {
            // `larger` may already point at `shrunk`; the new image is finished before it replaces
            // the old one.
            shrunk = Shrunk(*larger);
            larger = &shrunk;
            changed = {changed.x / 2, changed.y / 2, shrunk.Width(), shrunk.Height()};
            // Patches the kept copy, from which the next level is made together with the
            // neighbouring cells.
            if (level == kCellLevel && !_smallMipmaps.empty())
                CopyInto(shrunk, _smallMipmaps.front(), changed.x, changed.y);
            UploadLevel(level, changed, shrunk, 0, 0);
            continue;
        }
        // Where a side is odd, a pixel is sampled between two others, so the area is widened by one all round.
        Image& smaller = _smallMipmaps[level - kCellLevel];
        const int left = std::max(changed.x / 2 - 1, 0), top = std::max(changed.y / 2 - 1, 0);
        const int right = std::min((changed.x + changed.width + 1) / 2 + 1, smaller.Width());
        const int bottom = std::min((changed.y + changed.height + 1) / 2 + 1, smaller.Height());
        Shrink(_smallMipmaps[level - kCellLevel - 1], smaller, left, top, right, bottom);
        // The next level starts from the widened area, in this level's pixels.
        changed = {left, top, right - left, bottom - top};
        UploadLevel(level, changed, smaller, left, top);
    }
}

void Texture::UploadLevel(int level, Area area, const Image& source, int left, int top)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Lets GL step over the rest of each source row when the area is narrower than the image.
    // Reset below, since the raw upload counts on packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, source.Width());
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    source.Pixel(left, top));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Texture::UploadBlankLevel(int level)
{
    const int width = std::max(_width >> level, 1), height = std::max(_height >> level, 1);
    const GLenum layout = _options.format == TextureFormat::Red ? GL_RED : GL_RGBA;
    const int pixelBytes = _options.format == TextureFormat::Red ? 1 : Image::kChannels;
    // One strip serves every step: a level 40 high is cleared in strips of 16, 16 and 8 rows.
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(width) * std::min(height, kBlankRows) * pixelBytes);
    glBindTexture(GL_TEXTURE_2D, Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = 0; y < height; y += kBlankRows)
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, width, std::min(kBlankRows, height - y), layout, GL_UNSIGNED_BYTE,
                        blank.data());
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
    SampleMipmaps(_options.mipmaps);
    // Must come while this unit is still active, as it works on the texture bound there. The
    // exchange lowers the flag, so the levels are remade once per change.
    if (std::exchange(_mipmapsAreStale, false))
        glGenerateMipmap(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
}

void Texture::BindFullSize() const
{
    glBindTexture(GL_TEXTURE_2D, Id());
    // Stale mipmaps are left stale here, since they are not sampled; the next Bind remakes them.
    SampleMipmaps(false);
}

void Texture::SampleMipmaps(bool on) const
{
    // Blending two mipmap levels would double the cost of every pixel when drawing in software.
    if (std::exchange(_samplesMipmaps, on) != on)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, on ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}
