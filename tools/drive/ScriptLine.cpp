/*
 * Cuts one script line into words by holding a view of what is still unread and shortening it as
 * words are taken. The constructor drops the comment and the outer blanks, and the readers trim
 * what they leave, so an empty view means that the line is used up. The view points into the
 * caller's text, which must outlive the object.
 */
#include "drive/ScriptLine.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Text.h"

ScriptLine::ScriptLine(std::string_view text)
{
    bool quoted = false;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        // A "#" inside quotes or against a word stays: of the three in tap "a #1" b#2 # note, only
        // the last ends the line.
        quoted ^= text[end] == '"';
        if (!quoted && text[end] == '#' && (end == 0 || text[end - 1] == ' ' || text[end - 1] == '\t'))
            break;
    }
    _rest = Trim(text.substr(0, end));
}

std::string ScriptLine::Word(std::string_view what)
{
    if (AtEnd())
        throw BadLine(Format("{0} is missing", what));
    const bool quoted = _rest.starts_with('"');
    // An unclosed quote leaves npos here, while a bare word that runs to the end of the line ends
    // at its size.
    const std::size_t end = quoted ? _rest.find('"', 1) : std::min(_rest.find_first_of(" \t"), _rest.size());
    if (end == _rest.npos)
        throw BadLine("a quote is not closed");
    // The flag counts as 0 or 1, so both quotes are skipped: for "a b" c the end is 4, the word is
    // a b, and c remains.
    const std::string_view word = _rest.substr(quoted, end - quoted);
    _rest = Trim(_rest.substr(end + quoted));
    return std::string(word);
}

float ScriptLine::Number(std::string_view what)
{
    const std::string word = Word(what);
    const std::optional<float> number = ParseFloat(word);
    if (!number || *number < 0)
        throw BadLine(Format("'{0}' will not do as {1}", word, what));
    return *number;
}

float ScriptLine::SignedNumber(std::string_view what)
{
    // Number refuses anything below zero, so the sign comes off first. A second minus, as in
    // "--5", is therefore an error.
    const bool isNegative = _rest.starts_with('-');
    _rest.remove_prefix(isNegative ? 1 : 0);
    return isNegative ? -Number(what) : Number(what);
}

std::string ScriptLine::Rest()
{
    const std::string_view rest = std::exchange(_rest, "");
    const bool quoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

std::optional<float> ScriptLine::TrailingNumber()
{
    const std::size_t blank = _rest.find_last_of(" \t");
    const std::optional<float> number = blank == _rest.npos ? std::nullopt : ParseFloat(_rest.substr(blank));
    // Any other last word stays in place for the next reader.
    if (number)
        _rest = Trim(_rest.substr(0, blank));
    return number;
}

void ScriptLine::ExpectEnd() const
{
    if (!AtEnd())
        throw BadLine(Format("'{0}' is one word too many", _rest));
}
