#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Box.h"
#include "engine/ui/text/Font.h"

/// `Start` and `End` follow the interface's language; `Natural` is where this very text's writing begins.
enum class TextAlign { Left, Center, Right, Start, End, Natural };
enum class VerticalAlign { Top, Middle, Bottom };

/// Everything but the text itself that decides where letters go.
struct TextFormat {
    Typeface typeface = Typeface::Heading;
    float fontSize = 24;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.2f;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrink = true;
    bool colorTags = true;
    bool rightToLeftInterface = false;
    /// A side of 0 sets no limit.
    Vec2 frame{0, 0};

    bool operator==(const TextFormat&) const = default;
};

/// Breaks a text into lines that fit a frame and places its glyphs, measured from the frame's centre.
class TextLayout {
public:
    struct PlacedGlyph {
        const Glyph* glyph;
        Vec2 pen;
        /// 0xRRGGBBAA, when a colour tag covers the letter.
        std::optional<std::uint32_t> color;
    };

    void Build(std::string_view text, const TextFormat& format);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// The size after shrinking.
    float FontSize() const { return _fontSize; }
    const Box& PrintedBox() const { return _printedBox; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// The point on the baseline where the next typed letter would go.
    Vec2 Caret() const { return _caret; }

private:
    struct Letter {
        char32_t code;
        const Glyph* glyph;
        std::optional<std::uint32_t> color;
    };

    struct Line {
        std::size_t begin, end;
        /// In ems.
        float width;
        bool rightToLeft;
    };

    void ReadLetters(std::string_view text, const TextFormat& format);
    /// False when a word had to be cut in two.
    bool BreakLines(float maxWidth);
    bool BreakParagraph(std::size_t begin, std::size_t end, float maxWidth);
    void Fit(const TextFormat& format);
    float LineStep(const TextFormat& format) const;
    Vec2 Measure(const TextFormat& format) const;
    void Place(const TextFormat& format);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    bool _rightToLeft = false;
    float _fontSize = 0;
    Box _printedBox;
    Vec2 _caret{0, 0};
};
