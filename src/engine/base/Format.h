#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One value for a placeholder. It only views a text, so it must not outlive the call it is made for.
struct FormatArgument {
    std::variant<std::int64_t, std::uint64_t, float, double, std::string_view> value;

    FormatArgument(std::signed_integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : value(static_cast<std::uint64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills the placeholders of a text, the same way in every locale:
/// {0}, {0:N0} (1,234), {0:D2} and {0:00} (07), {0:F1} (2.5), {0:X4} (00FF). {{ and }} stand for braces.
/// Halves round away from zero. Texts come from translators and servers, so a placeholder that
/// does not fit the arguments is left as it stands.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}
