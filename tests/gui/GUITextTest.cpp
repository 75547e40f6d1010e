/*
 * Checks how game text becomes what a label draws: the shaping of right-to-left letters, the
 * spelling of times, the typing effect and the printing of player names. The plain tests hand
 * their language to the function under test, while the others run inside an interface launched in
 * English or Persian. Type plays a whole text through the writer and returns the stages it went
 * through.
 */
#include "gui/text/GUIText.h"

#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/language/GameDic.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/RightToLeft.h"
#include "gui/GuiFixture.h"
#include "gui/text/GUITypeWrite.h"
#include "gui/topbar/GUIFiller.h"

using testing::ElementsAre;

namespace {

/// Every text that a label shows while it is being typed.
class TypingFixture : public GuiFixture {
protected:
    using GuiFixture::GuiFixture;

    // A text is recorded only when it differs from the last one, so frames without a new letter
    // add nothing. The label is read before the flag, which keeps the final stage even if writing
    // ends in that same frame.
    std::vector<std::string> Type(std::string_view text)
    {
        std::vector<std::string> stages;
        writer.SetText(text);
        RunUntil([&] {
            if (label.Text() != (stages.empty() ? "" : stages.back()))
                stages.push_back(label.Text());
            return !writer.WritingOnScreen;
        });
        return stages;
    }

    // The writer must be declared before the label, which is looked up on the writer's object.
    GUITypeWrite& writer = *Build("{Label: {align: left}, GUITypeWrite: {}}", root).Get<GUITypeWrite>();
    Label& label = *writer.Object().Get<Label>();
};

class EnglishTextTest : public TypingFixture {};

class PersianTextTest : public TypingFixture {
protected:
    // The base relaunches the game in Persian before the writer and its label are built.
    PersianTextTest() : TypingFixture(EnumLangs::Fa) {}
};

} // namespace

TEST(GUITextTest, LangFixShapesPersianAndArabicOnly)
{
    // The fixed forms stand in drawing order, last letter first, while digits keep their own
    // order: "25" moves to the left end but is not turned round. The last case has line break
    // marks that were torn apart or reversed, and both come out as a backslash followed by n.
    const struct {
        std::string text;
        std::u32string fixed;
    } cases[] = {
        {"", U""},
        {"Bob 12", U"Bob 12"},
        {"مکث", U"\uFE9A\uFB91\uFEE3"},      // a keheh keeps its joins
        {"علی", U"\uFEF2\uFEE0\uFECB"},      // every yeh is the Arabic one
        {"عل\uFBFC", U"\uFEF2\uFEE0\uFECB"}, // however it was typed
        {"عل\uFEEF", U"\uFEF2\uFEE0\uFECB"},
        {"عل\uFEF1", U"\uFEF2\uFEE0\uFECB"},
        {"أب 25", U"25 \uFE8F\u0622"},
        {"a\\ nb n \\", U"a\\nb \\n"},
    };
    for (const auto& [text, fixed] : cases) {
        EXPECT_EQ(GUIText::LangFix(text, EnumLangs::Fa), ToUtf8(fixed)) << text;
        EXPECT_EQ(GUIText::LangFix(text, EnumLangs::Ar), ToUtf8(fixed)) << text;
        EXPECT_EQ(GUIText::LangFix(text, EnumLangs::En), text);
        // What the fix hands a label stands as it is to be drawn, and the label draws it so.
        EXPECT_FALSE(NeedsShaping(fixed)) << text;
    }
}

TEST(GUITextTest, EveryTextOfTheGameIsDrawnAsTheFixLeavesIt)
{
    for (GameLang& language : GameDic::Langs) {
        language.LoadTexts();
        for (const auto list :
             {&GameLang::StTexts, &GameLang::DyTexts, &GameLang::DBTexts, &GameLang::MissionScripts}) {
            for (const LangText& text : language.*list) {
                // Value is what loading has already prepared, and Written is put through the fix
                // anew; both must need no further shaping.
                EXPECT_FALSE(NeedsShaping(ToUtf32(text.Value))) << text.Name;
                EXPECT_FALSE(NeedsShaping(ToUtf32(GUIText::LangFix(text.Written, language.EnumLang)))) << text.Name;
            }
        }
    }
}

TEST(GUITextTest, Times)
{
    // Zero and less give the caller's word. The units show the largest one and its direct
    // neighbour, and a neighbour of zero is dropped: 3659 seconds are 1h 0m 59s and give "1h".
    // From one day on the clock form does the same, so 89999 is "1d".
    const struct {
        int seconds;
        std::string clock, units;
    } cases[] = {
        {-5, "now", "now"},      {0, "now", "now"},        {59, "00:59", "59s"},      {60, "01:00", "1m"},
        {90, "01:30", "1m 30s"}, {3600, "01:00:00", "1h"}, {3659, "01:00:59", "1h"},  {3720, "01:02:00", "1h 2m"},
        {86400, "1d", "1d"},     {89999, "1d", "1d"},      {90061, "1d 1h", "1d 1h"},
    };
    for (const auto& [seconds, clock, units] : cases) {
        EXPECT_EQ(GUIText::TimeToStringEn(seconds, "now"), clock);
        EXPECT_EQ(GUIText::TimeToStringEn2(seconds, "now"), units);
    }
    EXPECT_EQ(GUIText::TimeToMsecString(65.25f), "01:05.25");
}

TEST(GUITextTest, UnmarkAndReplaceAtLeaveOtherLettersWhole)
{
    EXPECT_EQ(GUIText::Unmark("a;ب:c,\"d'#\n e"), "aبcd e");
    // The place counts letters, not bytes: 1 is the Latin letter, though it starts at byte 2
    // because the letter before it takes two.
    EXPECT_EQ(GUIText::ReplaceAt("بaب", 1, U'ت'), "بتب");
}

TEST_F(EnglishTextTest, TypingRunsInRealTimeAndNeverShowsHalfAColourTag)
{
    Time::SetScale(0);
    const float start = Time::RealNow();
    // Tags take no step of their own, and an open colour is closed in each stage. Two-byte letters
    // appear whole.
    EXPECT_THAT(Type("a[FFD83A]é[-]c"), ElementsAre("a[FFD83A][-]", "a[FFD83A]é[-]", "a[FFD83A]é[-]c"));
    EXPECT_NEAR(Time::RealNow() - start, 4 * writer.Delay, 0.1f);

    writer.SetText("at once");
    writer.FinishSooner();
    Settle();
    EXPECT_FALSE(writer.WritingOnScreen);
    EXPECT_EQ(label.Text(), "at once");
}

TEST_F(PersianTextTest, TypingGrowsFromTheTopRight)
{
    const auto shown = [](std::string_view text) { return ShapeRightToLeft(text); };
    // The text comes in already shaped, so the writer has to take each line from its right end.
    // None of these four letters joins the one after it, so a shaped beginning equals the same
    // part of the whole. The line break is present from the first stage.
    EXPECT_THAT(Type(shown("در\nاز")), ElementsAre(shown("د\n"), shown("در\n"), shown("در\nا"), shown("در\nاز")));
    EXPECT_EQ(label.Alignment(), TextAlign::Right);
}

TEST_F(PersianTextTest, TimesAreSpelledOut)
{
    EXPECT_EQ(GUIText::TimeToString(90, ""), GUIText::LangFix("1 دقیقه و 30 ثانیه"));
    EXPECT_EQ(GUIText::TimeToString2(86400, ""), GUIText::LangFix("1 روز"));
}

TEST_F(PersianTextTest, AHostileNameIsPrintedLetterForLetter)
{
    Label& name = *Find("lblClientName").Get<Label>();
    for (const std::string hostile : {"{0}{1:N0}", "[FF0000]red[-]", "a\xFF\xC3", "علی[FF0000]x"}) {
        Game::Client.name = hostile;
        GUIFiller::UpdateClientName();
        // At least one glyph for each character shows that no tag or placeholder was swallowed,
        // and a glyph without a colour that no tag took effect.
        EXPECT_GE(name.Layout().Glyphs().size(), ToUtf32(hostile).size()) << hostile;
        for (const TextLayout::PlacedGlyph& glyph : name.Layout().Glyphs())
            EXPECT_FALSE(glyph.color) << hostile;
    }
}
