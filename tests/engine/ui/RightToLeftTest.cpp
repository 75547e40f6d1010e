/*
 * Checks the step that turns typed Persian and Arabic text into joined letter forms in
 * left-to-right drawing order, and the test for whether a text still needs that step. Together
 * they let shaping be applied once: its own output must no longer ask for it.
 */
#include "engine/ui/text/RightToLeft.h"

#include <gtest/gtest.h>

#include "engine/base/Text.h"

TEST(RightToLeft, JoinsAndReordersWhileNumbersPlaceholdersAndTagsKeepTheirForm)
{
    // Last letter first, as drawn. Lam and alef share one ligature, so four typed letters become
    // three characters.
    const std::string salam = "\uFEE1\uFEFC\uFEB3";
    const std::string ba = "\uFE8E\uFE91";
    // Placeholders, numbers and tags move as whole units. A colour still open at a line break is
    // closed there and opened again on the next line, and a broken byte becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Level {0}!", "Level {0}!"},
        {"سلام", salam},
        {"سلام با", ba + " " + salam},
        {"سلام\nبا", salam + "\n" + ba},
        {"سلام {0:N0} با", ba + " {0:N0} " + salam},
        {"{0} با {1}/{2}", "{1}/{2} " + ba + " {0}"},
        {"با 1,200 +5 50% 01:30", "01:30 50% +5 1,200 " + ba},
        {"Ali با", ba + " Ali"},
        {"(با)", "(" + ba + ")"},
        {"[FFD83A]سلام[-] با", ba + " [FFD83A]" + salam + "[-]"},
        {"[FFD83A]با\nبا", "[FFD83A]" + ba + "[-]\n[FFD83A]" + ba + "[-]"},
        {"ب\uFB90ا", "\uFE8E\uFB91\uFE91"},
        {"ب\u200Cب", "\uFE8F\uFE8F"},
        {"بَا", "\uFE8E\u064E\uFE91"},
        {"با\xD8", "\uFFFD" + ba},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(ShapeRightToLeft(typed), shown) << typed;
}

TEST(RightToLeft, ALetterTypedInAFinishedFormJoinsAsItsPlainLetterWould)
{
    const std::pair<std::string, std::string> cases[] = {
        {"عل\uFBFC", "علی"},           // Farsi yeh, alone
        {"عل\uFEF1", "علي"},           // Arabic yeh, alone
        {"عل\uFEEF", "عل\u0649"},      // alef maksura, alone
        {"\uFECB\uFEE0\uFBFC", "علی"}, // every letter in the form it stands in
        {"س\uFEFBم", "سلام"},          // lam and alef as one ligature
        {"ب\uFB90ا", "بکا"},           // a keheh
        {"Ali \uFEF1", "Ali ي"},
    };
    for (const auto& [typed, plain] : cases)
        EXPECT_EQ(ShapeRightToLeft(typed), ShapeRightToLeft(plain)) << typed;
}

TEST(RightToLeft, OnlyATextThatHasNotBeenThroughTheShaperNeedsIt)
{
    // The last is typed wholly in finished forms, joined as it is read.
    const std::string unshaped[] = {"علی", "عل\uFBFC", "Welcome علی", "ب\uFB90ا", "\uFEFBم", "\uFECB\uFEE0\uFBFD"};
    for (const std::string& text : unshaped) {
        EXPECT_TRUE(NeedsShaping(ToUtf32(text))) << text;
        EXPECT_FALSE(NeedsShaping(ToUtf32(ShapeRightToLeft(text)))) << text;
    }
    // Hamza and the stretching stroke have no other form to take, so alone they need nothing.
    for (const std::string text : {"", "Level 12", "1,200 +5%", "\u0621", "ـ"})
        EXPECT_FALSE(NeedsShaping(ToUtf32(text))) << text;
}
