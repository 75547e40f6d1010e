#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The members of an `enum class` and their names, taken from the compiler so that no table repeats the declaration.
// Only members with values from -2 to 127 are seen.

template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

namespace detail {

inline constexpr int kFirstEnumValue = -2;
inline constexpr int kEnumValueCount = 130;

/// The signature ends in "Value = Colour::Red]" for a member, and in a cast or a number for any other value.
constexpr std::string_view MemberIn(std::string_view signature)
{
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <auto Value>
constexpr const char* SignatureWith()
{
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Index>
std::vector<EnumMember<Enum>> ListMembers(std::integer_sequence<int, Index...>)
{
    static constexpr std::array names{MemberIn(SignatureWith<static_cast<Enum>(Index + kFirstEnumValue)>())...};
    std::vector<EnumMember<Enum>> members;
    for (int i = 0; i < kEnumValueCount; ++i) {
        if (!names[i].empty())
            members.push_back({static_cast<Enum>(i + kFirstEnumValue), names[i]});
    }
    return members;
}

} // namespace detail

/// In the order of their values.
template <class Enum>
std::span<const EnumMember<Enum>> EnumMembers()
{
    static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>);
    static const auto members = detail::ListMembers<Enum>(std::make_integer_sequence<int, detail::kEnumValueCount>());
    return members;
}

/// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value)
{
    for (const EnumMember<Enum>& member : EnumMembers<Enum>()) {
        if (member.value == value)
            return member.name;
    }
    return {};
}

/// The member with exactly that name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    for (const EnumMember<Enum>& member : EnumMembers<Enum>()) {
        if (member.name == name)
            return member.value;
    }
    return std::nullopt;
}
