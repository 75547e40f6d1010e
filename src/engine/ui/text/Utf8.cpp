/*
 * Converts between UTF-8 and UTF-32; the unchecked conversions need valid input, so decoding tests
 * the text first and converts a mended copy if the test fails.
 */
#include "engine/ui/text/Utf8.h"

#include <iterator>

#include <utf8.h>

void DecodeUtf8(std::string_view text, std::u32string& out)
{
    out.clear();
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(out));
        return;
    }
    std::string mended;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
    utf8::unchecked::utf8to32(mended.begin(), mended.end(), std::back_inserter(out));
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    DecodeUtf8(text, decoded);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text)
{
    // Nothing is checked here: the caller must pass valid code points, without surrogates.
    std::string encoded;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}
