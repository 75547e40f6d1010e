#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// A colour switch inside a text: "[RRGGBB]" or "[RRGGBBAA]" begins a colour and "[-]" returns to the one before.
struct ColorTag {
    /// The tag that `text` starts with, if any.
    static std::optional<ColorTag> Read(std::u32string_view text);

    std::size_t length = 0;
    bool closes = false;
    std::uint32_t rgba = 0;
};
