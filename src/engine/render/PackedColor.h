#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// A colour in four bytes, as vertices carry it.
struct PackedColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    PackedColor() = default;
    explicit PackedColor(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    /// The premultiplied form that unlit triangles blend with. Without alpha, a colour adds its light.
    static PackedColor ForBlending(const Color& color, bool additive = false)
    {
        return PackedColor(color.WithAlpha(additive ? 0 : 1) * Clamp01(color.a));
    }

    Color Unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const PackedColor&) const = default;

private:
    static std::uint8_t Pack(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};
