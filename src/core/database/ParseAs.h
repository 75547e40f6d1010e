#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Text.h"

/// Reads a text as an int, a float, a bool or a string.
template <class T>
std::optional<T> ParseAs(std::string_view text)
{
    if constexpr (std::is_same_v<T, int>)
        return ParseInt(text);
    else if constexpr (std::is_same_v<T, float>)
        return ParseFloat(text);
    else if constexpr (std::is_same_v<T, bool>)
        return ParseBool(text);
    else
        return std::string(text);
}

/// The same, but throws std::invalid_argument when the text is no such value.
template <class T>
T RequireAs(std::string_view text)
{
    if (std::optional<T> value = ParseAs<T>(text))
        return *std::move(value);
    const char* kind = std::is_same_v<T, bool>  ? "true or false"
                       : std::is_same_v<T, int> ? "a whole number"
                                                : "a number";
    throw std::invalid_argument("'" + std::string(Trim(text)) + "' is not " + kind);
}
