/*
 * Splits, joins, trims, parses and converts text. The parsers share ParseNumber or Trim and answer
 * unfit input with an empty optional, whereas the UTF conversions put U+FFFD in place of what is
 * invalid and carry on.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace {

std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string result(text);
    for (char& c : result) {
        // Only the 26 ASCII letters move, so the bytes of longer UTF-8 characters pass unchanged.
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    }
    return result;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars accepts no leading plus. The sign stays on "+-5", which is therefore refused
    // instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" fails, as do empty text and overflow.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // The rest is added even when empty, so there is one piece more than there are separators:
    // "a,,b" gives three and empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data())
            result += separator;
        result += piece;
    }
    return result;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // The result views the caller's characters and must not outlive them.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever. Replacements are not searched again: "aaa" with
    // "aa" to "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> value = ParseNumber<float>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        const auto validEnd = utf8::find_invalid(at, text.end());
        // The unchecked conversion relies on find_invalid having checked this stretch.
        utf8::unchecked::utf8to32(at, validEnd, std::back_inserter(result));
        at = validEnd;
        if (at != text.end()) {
            result += U'\uFFFD';
            // Skipping a single byte gives each stray byte its own mark and picks up again at the
            // next good character.
            ++at;
        }
    }
    return result;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char32_t code : text) {
        // Surrogates and codes above 0x10FFFF have no UTF-8 form, and the unchecked append would
        // not reject them.
        const bool valid = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        utf8::unchecked::append(valid ? code : U'\uFFFD', std::back_inserter(result));
    }
    return result;
}
