#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

/// A picture in memory: 8-bit RGBA with straight alpha, top row first.
class Image {
public:
    static constexpr int kChannels = 4;

    Image() = default;
    /// A fully transparent picture.
    Image(int width, int height);

    /// Reads PNG or JPEG; gives nothing when the bytes are neither.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
    static std::optional<Image> Load(const std::filesystem::path& file);
    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    std::span<std::uint8_t> Pixels() { return _pixels; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    std::uint8_t* Pixel(int x, int y) { return &_pixels[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &_pixels[Offset(x, y)]; }

    Image Resized(int width, int height) const;
    /// Lays `source` over this picture with its top left corner at (left, top); what overhangs is cut off.
    void Draw(const Image& source, int left, int top);
    void FlipVertically();
    /// Multiplies the colours by alpha, which is the form that filters and blends without dark fringes.
    void Premultiply();
    void Unpremultiply();

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * _width + x) * kChannels; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};
