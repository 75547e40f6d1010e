/*
 * Loads, saves, resizes and combines pictures held as tightly packed rows of 8-bit channels, with
 * alpha last. The stb libraries do the decoding, encoding and resizing. Draw and Resized expect
 * colours that are not multiplied by alpha; Premultiply and Unpremultiply convert between the two
 * forms in place.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace {

constexpr int kAlpha = 3;
constexpr int kOpaque = 255;

// stb hands over the encoded file in pieces, so each call appends to the vector.
void AppendBytes(void* destination, void* data, int size)
{
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(destination);
    std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(bytes));
}

// Weights each colour by how much of it shows. With 200 at alpha 128 over 100 at alpha 255, the
// weights are 32640 and 32385 of 65025, which gives 150 at alpha 255.
void BlendOver(const std::uint8_t* above, std::uint8_t* below)
{
    const int aboveWeight = above[kAlpha] * kOpaque;
    const int belowWeight = below[kAlpha] * (kOpaque - above[kAlpha]);
    const int total = aboveWeight + belowWeight;
    // Both pixels are fully transparent, and there is nothing to divide by.
    if (total == 0)
        return;
    for (int c = 0; c < kAlpha; ++c)
        below[c] = static_cast<std::uint8_t>((above[c] * aboveWeight + below[c] * belowWeight) / total);
    below[kAlpha] = static_cast<std::uint8_t>(total / kOpaque);
}

} // namespace

Image::Image(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height * kChannels)
{
}

// Asks stb for kChannels whatever the file holds, so a picture without alpha comes out opaque.
// Gives nothing when stb cannot read the bytes.
std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes)
{
    int width = 0;
    int height = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels);
    if (!pixels)
        return std::nullopt;
    // Copied straight in, since a picture made blank first would be written twice.
    Image image;
    image._width = width;
    image._height = height;
    image._pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(width) * height * kChannels);
    stbi_image_free(pixels);
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return Decode(bytes);
}

// An empty picture gives no bytes, which SavePng reports as a failure.
std::vector<std::uint8_t> Image::EncodePng() const
{
    std::vector<std::uint8_t> bytes;
    if (!IsEmpty())
        stbi_write_png_to_func(AppendBytes, &bytes, _width, _height, kChannels, _pixels.data(), 0);
    return bytes;
}

// JPEG has no alpha, so stb ignores that channel. Quality runs from 1 to 100.
std::vector<std::uint8_t> Image::EncodeJpeg(int quality) const
{
    std::vector<std::uint8_t> bytes;
    if (!IsEmpty())
        stbi_write_jpg_to_func(AppendBytes, &bytes, _width, _height, kChannels, _pixels.data(), quality);
    return bytes;
}

bool Image::SavePng(const std::filesystem::path& file) const
{
    const std::vector<std::uint8_t> bytes = EncodePng();
    if (bytes.empty())
        return false;
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushed first, because a full disk may show only when the buffer is written out.
    return stream.flush().good();
}

Image Image::Resized(int width, int height) const
{
    if (width == _width && height == _height)
        return *this;
    Image resized(width, height);
    // Naming the alpha channel makes stb weight colours by it, so those of transparent pixels do
    // not bleed into the edges. An empty source leaves the result blank.
    if (!IsEmpty() && !resized.IsEmpty())
        stbir_resize_uint8_generic(_pixels.data(), _width, _height, 0, resized._pixels.data(), width, height, 0,
                                   kChannels, kAlpha, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                                   STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

// Parts that stick out are clipped. A source 10 wide drawn at left = -3 on a picture 5 wide fills
// columns 0 to 4 from its own columns 3 to 7.
void Image::Draw(const Image& source, int left, int top)
{
    for (int y = std::max(top, 0); y < std::min(top + source._height, _height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + source._width, _width); ++x)
            BlendOver(source.Pixel(x - left, y - top), Pixel(x, y));
}

void Image::FlipVertically()
{
    // Stops halfway, or the rows would be swapped back. With an odd height the middle row stays.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(Pixel(0, y), Pixel(0, y + 1), Pixel(0, _height - 1 - y));
}

// Adding half of 255 rounds to the nearest: 100 at alpha 129 gives 51, where plain division would
// give 50.
void Image::Premultiply()
{
    for (std::size_t i = 0; i < _pixels.size(); i += kChannels)
        for (int c = 0; c < kAlpha; ++c)
            _pixels[i + c] = static_cast<std::uint8_t>((_pixels[i + c] * _pixels[i + kAlpha] + kOpaque / 2) / kOpaque);
}

// Precision lost in premultiplying does not come back: 200 at alpha 1 is stored as 1 and returns
// as 255.
void Image::Unpremultiply()
{
    for (std::size_t i = 0; i < _pixels.size(); i += kChannels) {
        const int alpha = _pixels[i + kAlpha];
        // Alpha 0 would divide by zero, and full alpha changes nothing.
        if (alpha == 0 || alpha == kOpaque)
            continue;
        // The cap matters when a colour exceeds its alpha: 200 at alpha 100 would give 510.
        for (int c = 0; c < kAlpha; ++c)
            _pixels[i + c] = static_cast<std::uint8_t>(std::min(_pixels[i + c] * kOpaque / alpha, kOpaque));
    }
}
