/*
 * Fills numbered placeholders in one left-to-right pass and copies the rest. Fill splits a
 * placeholder at its colon and picks the argument, and FormatValue turns it into text by its
 * style, with the decimals rounded in Fixed. An empty optional means refusal: FormatList then
 * copies the opening brace and scans on just after it. Inserted text is not scanned again, so
 * braces inside an argument stay as they are.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace {

constexpr int kMaxDigits = 20;

std::string WithGroupSeparators(std::string number)
{
    // A minus must not count as a digit: -123 stays whole, while 1234567.00 gets commas at 4 and
    // then 1.
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    for (std::size_t at = std::min(number.find('.'), number.size()); at > first + 3;)
        number.insert(at -= 3, 1, ',');
    return number;
}

std::string Fixed(double number, int decimals, int wholeDigits = 1)
{
    const double scale = std::pow(10.0, decimals);
    // Rounding comes before the sign test, so -0.04 with one decimal gives 0.0 without a minus.
    const double rounded = std::round(number * scale) / scale;
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, decimals);
}

template <class Number>
std::optional<std::string> FormatValue(Number number, std::string_view style)
{
    if (style.empty() || !std::isfinite(static_cast<double>(number)))
        return fmt::format("{}", number);
    // In a pattern of zeros the point splits the widths: 00.0 turns 7.25 into 07.3.
    if (style.size() <= kMaxDigits && style.find_first_not_of("0.") == style.npos) {
        const std::size_t point = std::min(style.find('.'), style.size());
        return Fixed(number, point < style.size() ? style.size() - point - 1 : 0, std::max<int>(point, 1));
    }

    // A bare N or F means two decimals.
    const std::optional<int> digits = style.size() > 1 ? ParseInt(style.substr(1)) : 2;
    if (!digits || *digits < 0 || *digits > kMaxDigits)
        return std::nullopt;
    if (style[0] == 'N')
        return WithGroupSeparators(Fixed(number, *digits));
    if (style[0] == 'F')
        return Fixed(number, *digits);
    if constexpr (std::integral<Number>) {
        const int width = style.size() > 1 ? std::max(*digits, 1) : 1;
        // The width given to fmt includes the sign, so -7 with D2 needs three places for -07.
        if (style[0] == 'D')
            return fmt::format("{:0{}}", number, width + std::cmp_less(number, 0));
        // Arguments arrive widened to 64 bits; the mask makes -1 print as FFFFFFFF.
        if (style[0] == 'X')
            return fmt::format("{:0{}X}", std::cmp_less(number, 0) ? number & 0xFFFFFFFF : number, width);
    }
    return std::nullopt;
}

std::optional<std::string> FormatValue(std::string_view text, std::string_view /*style*/)
{
    return std::string(text);
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || std::cmp_greater_equal(*index, arguments.size()))
        return std::nullopt;
    const std::string_view style = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
    return std::visit([style](auto value) { return FormatValue(value, style); }, arguments[*index].value);
}

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string result;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            format.remove_prefix(1);
        } else if (const std::size_t end = format[0] == '{' ? format.find('}') : format.npos; end != format.npos) {
            if (const std::optional<std::string> filled = Fill(format.substr(1, end - 1), arguments)) {
                result += *filled;
                format.remove_prefix(end + 1);
                continue;
            }
        }
        result += format[0];
        format.remove_prefix(1);
    }
    return result;
}
