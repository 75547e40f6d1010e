/*
 * Turns a text into glyphs placed on baselines, in three passes that each need the one before.
 * Letters are read once, with their glyphs and colours, in the order they are drawn. They are then
 * broken into lines at one font size after another until the block fits. Widths are kept in ems,
 * so a smaller size needs no new reading, just a wider limit. Placing uses the lines and the size
 * that the last try left behind.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/base/Text.h"
#include "engine/ui/text/ColorTag.h"
#include "engine/ui/text/RightToLeft.h"
#include "engine/ui/text/VowelMarks.h"

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestFontSize = 2;
/// Shrinking goes down to this share of the wanted size before a word is cut.
constexpr float kCutWordsBelow = 0.5f;
/// From the middle of a line down to its baseline, in ems.
constexpr float kLatinBaseline = 0.33f;
constexpr float kArabicBaseline = 0.25f;
/// Arabic script reaches further above and below the line.
constexpr float kArabicExtraSpacing = 0.2f;

/// 0 for the left edge, 1 for the right.
float AlignShare(const TextFormat& format, bool rightToLeftText)
{
    switch (format.align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Right:
        return 1;
    case TextAlign::Start:
        return format.rightToLeftInterface ? 1 : 0;
    case TextAlign::End:
        return format.rightToLeftInterface ? 0 : 1;
    case TextAlign::Natural:
        return rightToLeftText ? 1 : 0;
    case TextAlign::Center:
        break;
    }
    return 0.5f;
}

} // namespace

void TextLayout::Build(std::string_view text, const TextFormat& format)
{
    ReadLetters(text, format);
    Fit(format);
    Place(format);
}

// Open colour tags form a stack: a letter takes the innermost colour, a closing tag brings back
// the one outside it, and a closing tag with none open is dropped. Line breaks are stored as
// letters too, since `BreakLines` splits on them.
void TextLayout::ReadLetters(std::string_view text, const TextFormat& format)
{
    std::u32string codes = ToUtf32(text);
    _rightToLeft = ReadsRightToLeft(codes, format.rightToLeftInterface);
    // Only the shaper's own work arrives in the order it is drawn. Typed text, and other players' names under an
    // English interface, come as they were typed, some of their letters perhaps in a finished form already.
    if (NeedsShaping(codes))
        codes = ToUtf32(ShapeRightToLeft(text, {.colorTags = format.colorTags, .rightToLeftSentence = _rightToLeft}));

    Font& font = Font::Of(format.typeface);
    std::vector<std::uint32_t> colors;
    _letters.clear();
    for (std::u32string_view rest = codes; !rest.empty();) {
        const auto tag = format.colorTags ? ColorTag::Read(rest) : std::nullopt;
        if (!tag)
            _letters.push_back(
                {rest[0], &font.Find(rest[0]), colors.empty() ? std::nullopt : std::optional(colors.back())});
        else if (!tag->closes)
            colors.push_back(tag->rgba);
        else if (!colors.empty())
            colors.pop_back();
        rest.remove_prefix(tag ? tag->length : 1);
    }
}

bool TextLayout::BreakLines(float maxWidth)
{
    _lines.clear();
    bool wordsWhole = true;
    std::size_t begin = 0;
    // Runs one past the end, so that the last paragraph is closed without a line break of its own.
    // An empty text thus still gives one empty line, which `Measure` needs.
    for (std::size_t i = 0; i <= _letters.size(); ++i) {
        if (i < _letters.size() && _letters[i].code != U'\n')
            continue;
        // `&=` makes the call even after a word was cut; `&&` would skip the paragraphs that
        // follow and lose their lines.
        wordsWhole &= BreakParagraph(begin, i, maxWidth);
        begin = i + 1;
    }
    return wordsWhole;
}

// Takes letters until one is too many, then goes back to the last blank. With letters and blanks 1
// em wide and a limit of 4, "ab cd" stops at "d", goes back to the blank at 2 and gives "ab", 2
// ems wide, then "cd".
bool TextLayout::BreakParagraph(std::size_t begin, std::size_t end, float maxWidth)
{
    // Shaped right-to-left text has its first words at its end, so lines are taken from there.
    const bool fromRight =
        _rightToLeft && std::any_of(_letters.data() + begin, _letters.data() + end,
                                    [](const Letter& letter) { return IsRightToLeftLetter(letter.code); });
    const auto read = [&](std::size_t n) -> const Letter& { return _letters[fromRight ? end - 1 - n : begin + n]; };
    const std::size_t count = end - begin;

    bool wordsWhole = true;
    std::size_t first = 0;
    do {
        std::size_t last = first, lastBlank = first;
        float width = 0, widthAtBlank = 0;
        for (; last < count; ++last) {
            // Noted before the width check, so a word that just fits can end at a blank that does
            // not. The first blank of a run counts, which keeps the run out of the width.
            if (read(last).code == U' ' && last > first && read(last - 1).code != U' ') {
                lastBlank = last;
                widthAtBlank = width;
            }
            // The first letter is taken however narrow the limit, so each line moves on and the
            // loop ends.
            if (last > first && width + read(last).glyph->advance > maxWidth)
                break;
            width += read(last).glyph->advance;
        }
        if (last < count && lastBlank > first) {
            last = lastBlank;
            width = widthAtBlank;
        } else if (last < count) {
            wordsWhole = false;
        }
        // Reading positions become indices again: in a paragraph of five letters from 0, the first
        // two read from the right are 3 to 5, end excluded.
        _lines.push_back(fromRight ? Line{end - last, end - first, width, true}
                                   : Line{begin + first, begin + last, width, false});
        for (first = last; first < count && read(first).code == U' ';)
            ++first;
    } while (first < count);
    return wordsWhole;
}

// Stops at the first size that fits, at the smallest, or after one try when shrinking is off. A
// frame 240 wide holds 10 ems at 24 and about 10.4 at 23.04. A wanted 24 must fall below 12 before
// cut words are accepted.
void TextLayout::Fit(const TextFormat& format)
{
    const float width = format.frame.x > 0 ? format.frame.x : kUnlimited;
    const float height = format.frame.y > 0 ? format.frame.y : kUnlimited;
    for (_fontSize = std::max(format.fontSize, kSmallestFontSize);; _fontSize *= kShrinkStep) {
        const bool wordsWhole = BreakLines(format.wrap ? width / _fontSize : kUnlimited);
        const Vec2 printed = Measure(format);
        const bool fits =
            printed.x <= width && printed.y <= height && (wordsWhole || _fontSize < format.fontSize * kCutWordsBelow);
        if (fits || !format.shrink || _fontSize <= kSmallestFontSize)
            return;
    }
}

float TextLayout::LineStep(const TextFormat& format) const
{
    return _fontSize * (format.lineSpacing + (_rightToLeft ? kArabicExtraSpacing : 0));
}

Vec2 TextLayout::Measure(const TextFormat& format) const
{
    const float widest = std::ranges::max(_lines, {}, &Line::width).width;
    return {widest * _fontSize, _fontSize + LineStep(format) * static_cast<float>(_lines.size() - 1)};
}

void TextLayout::Place(const TextFormat& format)
{
    const float share = AlignShare(format, _letters.empty() ? format.rightToLeftInterface : _rightToLeft);
    const Vec2 printed = Measure(format);
    const float top = format.verticalAlign == VerticalAlign::Top      ? format.frame.y / 2
                      : format.verticalAlign == VerticalAlign::Middle ? printed.y / 2
                                                                      : printed.y - format.frame.y / 2;
    // The frame's centre is the origin. In a frame 200 wide, a block 80 wide aligned right starts
    // at 120 - 100 = 20 and ends at the edge, 100.
    const float start = (format.frame.x - printed.x) * share - format.frame.x / 2;
    _printedBox = {{start, top - printed.y}, {start + printed.x, top}};
    float baseline = top - _fontSize * (0.5f + (_rightToLeft ? kArabicBaseline : kLatinBaseline));

    _glyphs.clear();
    for (const Line& line : _lines) {
        const float left = start + (printed.x - line.width * _fontSize) * share;
        Vec2 pen{left, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = _letters[i];
            // Shaped text has a mark just before the letter that carries it.
            const bool isCarried = IsVowelMark(letter.code) && i + 1 < line.end;
            // The offset moves the mark alone; the pen goes on by the plain advance, so later
            // letters stay put.
            const Vec2 offset = isCarried ? MarkOffset(letter.code, *letter.glyph, *_letters[i + 1].glyph) : Vec2(0);
            if (letter.code > U' ')
                _glyphs.push_back({letter.glyph, pen + offset * _fontSize, letter.color});
            pen.x += letter.glyph->advance * _fontSize;
        }
        // Overwritten for each line, so the last line decides.
        _caret = {line.rightToLeft ? left : pen.x, baseline};
        baseline -= LineStep(format);
    }
}
