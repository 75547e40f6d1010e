/*
 * Reads one colour tag from the front of a text; whatever does not match exactly gives nothing,
 * and the text is left for the caller to treat.
 */
#include "engine/ui/text/ColorTag.h"

namespace {

int HexDigit(char32_t letter)
{
    if (letter >= U'0' && letter <= U'9')
        return static_cast<int>(letter - U'0');
    if (letter >= U'a' && letter <= U'f')
        return static_cast<int>(letter - U'a') + 10;
    if (letter >= U'A' && letter <= U'F')
        return static_cast<int>(letter - U'A') + 10;
    return -1;
}

} // namespace

std::optional<ColorTag> ColorTag::Read(std::u32string_view text)
{
    if (!text.starts_with(U'['))
        return std::nullopt;
    if (text.starts_with(U"[-]"))
        return ColorTag{.length = 3, .closes = true};

    std::uint32_t value = 0;
    std::size_t end = 1;
    // More than eight digits push the first ones out of the value, but the count below then
    // refuses the tag.
    for (; end < text.size() && HexDigit(text[end]) >= 0; ++end)
        value = value << 4 | static_cast<std::uint32_t>(HexDigit(text[end]));

    const std::size_t digits = end - 1;
    if (end == text.size() || text[end] != U']' || (digits != 6 && digits != 8))
        return std::nullopt;
    // Six digits get full alpha: "[FF8000]" gives 0xFF8000FF and length 8, brackets included.
    return ColorTag{.length = end + 1, .rgba = digits == 6 ? value << 8 | 0xFF : value};
}
