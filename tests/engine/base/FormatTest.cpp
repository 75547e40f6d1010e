/*
 * Checks the small helpers for text and numbers: filling format strings, parsing, decoding UTF-8,
 * rounding, rotations and random whole numbers. Most tests are tables of edge cases, and bad input
 * is expected to give a defined result instead of a fault.
 */
#include "engine/base/Format.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

TEST(Format, FillsEachStyle)
{
    // Halves are rounded away from zero here (4.5 gives 05), a result of zero loses its minus
    // sign, and D2 pads the digits without counting the sign.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} and {0}", "a", 2), "2 and a"},
        {Format("{0:N0}", -1234567), "-1,234,567"},
        {Format("{0:N0}", 999.5f), "1,000"},
        {Format("{0:N0}", -0.2f), "0"},
        {Format("{0:N1}", 1234.25), "1,234.3"},
        {Format("{0:D2}:{1:D2}", 7, -7), "07:-07"},
        {Format("{0:00}", 4.5f), "05"},
        {Format("{0:F1}", 59.96f), "60.0"},
        {Format("{0:X4}", 0x6A9), "06A9"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{{{0}}}", 1), "{1}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, LeavesWhatDoesNotFit)
{
    // One part that does not fit returns the whole format unchanged. D2 is among them because 1.5
    // is not a whole number.
    for (const char* format : {"{1}", "{-1}", "{", "}", "{0", "{}", "{x}", "{0:Q}", "{0:D2}", "{0:F999999999999}"})
        EXPECT_EQ(Format(format, 1.5f), format);
    EXPECT_EQ(Format("{0} {1}", "{1}", 2), "{1} 2") << "an argument is never read as a format";
}

TEST(Text, NumbersMustBeWholeTexts)
{
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    // The last text is one more than the largest int.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseFloat("2.5e1"), 25);
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
}

TEST(Text, BrokenUtf8IsReplaced)
{
    // FF can never occur in UTF-8, D8 B3 is one letter, and the last D8 lacks its second byte.
    EXPECT_EQ(ToUtf32("a\xFF\xD8\xB3\xD8"), U"a\uFFFD\u0633\uFFFD");
}

TEST(Math, RoundsHalvesToEvenAndSaturates)
{
    // Unlike in Format, a half goes to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY)
{
    // Z takes x to y, X takes y to z, and Y takes z back to x; another order would end elsewhere.
    EXPECT_LT(glm::distance(Euler({90, 90, 90}) * kRight, kRight), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({20, -130, 75})), Vec3(20, -130, 75)), 1e-3f);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, 0, 0})), Vec3(0, 90, 0)), 1e-3f);
}

TEST(Random, WholeNumbersExcludeTheUpperBound)
{
    // The fixed seed makes the draws the same in each run.
    RandomSource source(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(source.Range(-1, 2));
    EXPECT_EQ(drawn, std::set({-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(source.Range(5, 5), 5);
}
