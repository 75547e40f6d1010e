/*
 * Lays out texts in frames and checks the placed glyphs: that they fit, wrap, shrink, take colours
 * and stand in reading order for both directions. The tests find letters by the glyph the heading
 * font gives for them, so a right-to-left letter must be looked up in its joined form, not as
 * typed.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/text/RightToLeft.h"

namespace {

TextLayout LaidOut(std::string_view text, const TextFormat& format)
{
    TextLayout layout;
    layout.Build(text, format);
    return layout;
}

/// The pen of the first glyph that draws this letter.
Vec2 PenOf(const TextLayout& layout, char32_t letter)
{
    const Glyph* glyph = &Font::Of(Typeface::Heading).Find(letter);
    const auto placed = std::ranges::find(layout.Glyphs(), glyph, &TextLayout::PlacedGlyph::glyph);
    // A letter that was not placed gives an index one past the end, and at() then throws instead
    // of reading beyond the glyphs.
    return layout.Glyphs().at(static_cast<std::size_t>(placed - layout.Glyphs().begin())).pen;
}

} // namespace

TEST(TextLayout, NoTextLeavesItsFrame)
{
    const std::string texts[] = {"",
                                 "OK",
                                 "Leave the guild and lose all of its gifts",
                                 std::string(200, 'W'),
                                 "one\ntwo\n\nthree\n",
                                 "کارت را روی یکی از مسیرها بکشید",
                                 "\xFF\xC0[FF00 {0} [-]\xE2\x82"};
    for (const std::string& text : texts) {
        for (const Vec2 frame : {Vec2(120, 20), Vec2(200, 90), Vec2(40, 300)}) {
            const TextLayout layout = LaidOut(text, {.fontSize = 30, .frame = frame});
            // The frame is centred on the origin; the small extra allows for rounding.
            const Box inside = Box::Around({0, 0}, frame + 0.01f);
            for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
                // Advances are in units of the font size, and 0.7 of that size stands for the
                // height of a letter above its pen.
                const Vec2 farCorner = placed.pen + Vec2(placed.glyph->advance, 0.7f) * layout.FontSize();
                ASSERT_TRUE(inside.Contains(placed.pen) && inside.Contains(farCorner)) << text;
            }
        }
    }
}

TEST(TextLayout, WrapsBeforeItShrinksAndShrinksBeforeItCutsAWord)
{
    const TextLayout words = LaidOut("Light Tank", {.frame = {80, 100}});
    EXPECT_EQ(words.LineCount(), 2);
    EXPECT_EQ(words.FontSize(), 24);

    // With no space to wrap at, one word can only shrink to fit the 80 units that "Light Tank" met
    // by taking a second line.
    const TextLayout word = LaidOut("Helicopter", {.frame = {80, 100}});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_LT(word.FontSize(), 24);
}

TEST(TextLayout, TheFirstWordsOfARightToLeftParagraphStandTopRight)
{
    const std::string typed = "1 سلام دوستان خوب 2";
    // Typed and already shaped text must give the same result, though the shaped one arrives in
    // drawing order.
    for (const std::string& text : {typed, ShapeRightToLeft(typed)}) {
        const TextLayout layout = LaidOut(text, {.align = TextAlign::Natural, .frame = {150, 200}});
        ASSERT_EQ(layout.LineCount(), 2);
        EXPECT_GT(PenOf(layout, U'1').y, PenOf(layout, U'2').y);
        // The frame reaches from -75 to 75, so this is within 20 units of its right edge.
        EXPECT_GT(PenOf(layout, U'1').x, 55);
        // The text reads leftwards, so it ends at the left side of its last character, which is
        // where that glyph's pen stands.
        EXPECT_EQ(layout.Caret(), PenOf(layout, U'2'));
    }
}

TEST(TextLayout, AnEnglishSentenceKeepsItsOrderAroundAPersianName)
{
    const TextLayout layout = LaidOut("Welcome علی to the Guild", {});
    EXPECT_LT(PenOf(layout, U'W').x, PenOf(layout, U'\uFECB').x);
    EXPECT_LT(PenOf(layout, U'\uFECB').x, PenOf(layout, U'G').x);
}

TEST(TextLayout, AVowelMarkStandsHigherOnATallLetterThanOnALowOne)
{
    // The mark follows an alef in the first word and a low reh in the second.
    const auto markHeight = [](const std::string& word) { return PenOf(LaidOut(word, {}), U'\u064B').y; };
    EXPECT_GT(markHeight("بعداً"), markHeight("مرً"));
}

TEST(TextLayout, TagsColourTheirLettersUnlessTheyAreSwitchedOff)
{
    const TextLayout tagged = LaidOut("a[FF0000]b[00FF0080]c[-]d[-]e[-]", {});
    std::vector<std::uint32_t> colors;
    for (const TextLayout::PlacedGlyph& placed : tagged.Glyphs())
        colors.push_back(placed.color.value_or(0));
    // Tags nest: the first [-] returns from green to red, the second to no colour, noted here as
    // 0. Six digits mean full opacity, so FF is added.
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0, 0xFF0000FF, 0x00FF0080, 0xFF0000FF, 0}));

    // Switched off, the tag is plain text: its 8 characters and the 2 letters make 10 glyphs.
    EXPECT_EQ(LaidOut("[FF0000]با", {.colorTags = false}).Glyphs().size(), 10);
}

TEST(Font, AHeadingTakesIsolatedAndJoinedFormsFromTheSameFile)
{
    Font& font = Font::Of(Typeface::Heading);
    // Forms from different files would make letters of one word look unlike each other.
    EXPECT_EQ(font.Find(U'\uFE8F').face, font.Find(U'\uFE91').face);
    EXPECT_EQ(font.Find(U'\uFB8E').face, font.Find(U'\uFE91').face);
}

TEST(TextLayout, ANameTypedWithAFinishedFormIsJoinedAndTurnedUnderEitherInterface)
{
    const auto drawn = [](std::string_view text, bool rightToLeftInterface) {
        const TextLayout layout = LaidOut(text, {.rightToLeftInterface = rightToLeftInterface});
        std::vector<std::pair<const Glyph*, float>> glyphs;
        for (const TextLayout::PlacedGlyph& placed : layout.Glyphs())
            glyphs.emplace_back(placed.glyph, placed.pen.x);
        return glyphs;
    };
    for (const bool rightToLeftInterface : {false, true}) {
        const auto plain = drawn("علی", rightToLeftInterface);
        ASSERT_EQ(plain.size(), 3);
        EXPECT_EQ(plain.front().first, &Font::Of(Typeface::Heading).Find(U'\uFBFD')); // the joined yeh stands left
        EXPECT_EQ(drawn("عل\uFBFC", rightToLeftInterface), plain);
        EXPECT_EQ(drawn("\uFECB\uFEE0\uFBFD", rightToLeftInterface), plain);
        EXPECT_EQ(drawn("عل\uFEF1", rightToLeftInterface), drawn("علي", rightToLeftInterface));
        // A Latin name in front must not change how the finished form joins.
        EXPECT_EQ(drawn("Bob عل\uFBFC", rightToLeftInterface), drawn("Bob علی", rightToLeftInterface));
    }
}
