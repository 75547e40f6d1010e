/*
 * Converts colours from hex text and to packed bytes.
 */
#include "engine/base/Color.h"

#include <array>
#include <bit>
#include <charconv>

#include "engine/base/Math.h"

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // "#FF000080" gives the colour 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

std::uint32_t Color::Packed() const
{
    // Adding a half rounds to the nearest byte: 0.5 becomes 128, not 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return std::bit_cast<std::uint32_t>(std::array{byte(r), byte(g), byte(b), byte(a)});
}
