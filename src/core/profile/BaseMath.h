#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes and reads unsigned numbers in any alphabet of digits.
class BaseMath {
public:
    static constexpr std::string_view base16 = "0123456789abcdef";
    static constexpr std::string_view base36 = "0123456789abcdefghijklmnopqrstuvwxyz";
    /// Leaves out the capitals that look like their small letters.
    static constexpr std::string_view base52 = "0123456789abcdefghijklmnopqrstuvwxyzABDEFGHJLMNQRTUY";
    static constexpr std::string_view base62 = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view Base80 =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ*+-=<>()!.@#$&^/~|";

    /// A character outside the alphabet counts as 0.
    static std::uint64_t Base2Dec(std::string_view text, std::string_view alphabet);
    static std::string Dec2Base(std::uint64_t value, std::string_view alphabet);
    static std::string Base2Base(std::string_view text, std::string_view from, std::string_view to);
};
