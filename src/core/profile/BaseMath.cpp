/*
 * Converts numbers between digit alphabets by way of a 64-bit value.
 */
#include "core/profile/BaseMath.h"

std::uint64_t BaseMath::Base2Dec(std::string_view text, std::string_view alphabet)
{
    std::uint64_t value = 0;
    for (const char letter : text) {
        const std::size_t digit = alphabet.find(letter);
        // In base16 "ff" gives 15, then 15 * 16 + 15 = 255. Larger values wrap at 64 bits.
        value = value * alphabet.size() + (digit == std::string_view::npos ? 0 : digit);
    }
    return value;
}

std::string BaseMath::Dec2Base(std::uint64_t value, std::string_view alphabet)
{
    std::string digits;
    // Runs at least once, so 0 yields one digit.
    do {
        digits += alphabet[value % alphabet.size()];
        value /= alphabet.size();
    } while (value > 0);
    return {digits.rbegin(), digits.rend()};
}

std::string BaseMath::Base2Base(std::string_view text, std::string_view from, std::string_view to)
{
    // Leading zeros are lost: "00ff" comes back as "ff".
    return Dec2Base(Base2Dec(text, from), to);
}
