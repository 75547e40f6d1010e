/*
 * Pins down the arithmetic under the battle rules: rounding, division, trigonometry, headings, the
 * cycle of cards and the lanes of the field. Integer results are compared exactly, and the
 * trigonometric functions are held against the standard library within a small tolerance.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "battle/RulesTest.h"
#include "battle/rules/ActionDeck.h"
#include "battle/rules/field/Battlefield.h"
#include "battle/rules/math/Angles.h"

using testing::ElementsAre;

TEST(BattleMath, RoundsHalvesToEvenAndDefinesEveryInput)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    for (const auto& [value, rounded] :
         {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {-2.5f, -2}, {2.51f, 3}})
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    // Converting NaN or a value beyond int's range with a plain cast is undefined, so both are
    // given the lowest int instead.
    EXPECT_EQ(RoundHalfEven(NAN), lowest);
    EXPECT_EQ(RoundHalfEven(1e20f), lowest);
    // Dividing by zero gives 0 and leaves the dividend, so 7 = 0 * 0 + 7 still holds. The lowest
    // int divided by -1 has no int result and stays as it is.
    EXPECT_EQ(Quotient(7, 0), 0);
    EXPECT_EQ(Remainder(7, 0), 7);
    EXPECT_EQ(Quotient(lowest, -1), lowest);
    // The square of 65536 is 2^32, which wraps to 0 in 32 bits and leaves only 3 * 3.
    EXPECT_EQ(SqrDistance({65536, 3, 0}, {}), 9);
}

TEST(BattleMath, OwnTrigonometryAgreesWithTheLibrary)
{
    // Covers about 20.7 radians either way, more than three full turns, and for the arc cosine the
    // whole range from -1 to 1 with both ends.
    for (int i = -4000; i <= 4000; ++i) {
        const float radians = static_cast<float>(i) * 0.00517f;
        ASSERT_NEAR(PortableSin(radians), std::sin(radians), 1e-7);
        ASSERT_NEAR(PortableCos(radians), std::cos(radians), 1e-7);
        ASSERT_NEAR(PortableAcos(i / 4000.0), std::acos(i / 4000.0), 1e-14);
    }
}

TEST(BattleMath, HeadingsKeepTheirSlightlyShortRadian)
{
    EXPECT_EQ(HeadingToForward100(0), (IntVec3{100, 0, 0}));
    // Headings are in tenths of a degree, so 450 is 45 degrees and each part is 70.7, rounded to
    // 71.
    EXPECT_EQ(HeadingToForward100(450), (IntVec3{71, 0, -71}));
    EXPECT_EQ(HeadingToForward100(900), (IntVec3{0, 0, -100}));
    EXPECT_EQ(HeadingToForward100(1800), (IntVec3{-100, 0, -1}));

    EXPECT_EQ(Bearing10({0, 0, -5}), 900);
    EXPECT_EQ(Bearing10({-5, 0, 5}), -1350);
    EXPECT_EQ(Bearing10({}), 0);
    // Takes tenths of a degree but answers in whole degrees, by the shorter way round: from -170
    // to 170 is 340 degrees, or -20.
    EXPECT_EQ(AngleOffset(-1700, 1700), -20);
    EXPECT_EQ(AngleOffset(0, 1800), 180);
}

TEST(ActionDeck, CyclesPlayedCardsThroughTheQueue)
{
    ActionDeck deck;
    deck.bottomCards = {1, 2, 3, 4};
    deck.nextCards = {5, 6, 7, 8};
    // The argument is a place in the hand: card 2 leaves place 1 for the back of the queue, and 5
    // comes in from the front.
    deck.NextCard(1);
    EXPECT_THAT(deck.bottomCards, ElementsAre(1, 5, 3, 4));
    EXPECT_THAT(deck.nextCards, ElementsAre(6, 7, 8, 2));
}

TEST(ActionDeck, RepeatsAShortDeckAndShuffles)
{
    RandomSource random(3);
    ActionDeck deck;
    deck.CreateRandomDeck(-1, std::array{1, 2, 3}, random);
    // Eight places are filled from three cards in rotation, which gives three 1s, three 2s and two
    // 3s. The fixed seed keeps the shuffled order from matching the plain rotation by chance.
    EXPECT_THAT(deck.deckCards, testing::UnorderedElementsAre(1, 1, 1, 2, 2, 2, 3, 3));
    EXPECT_THAT(deck.deckCards, testing::Not(ElementsAre(1, 2, 3, 1, 2, 3, 1, 2)));
    // The first four cards are the hand, so the queue starts with the fifth.
    EXPECT_EQ(deck.nextCards[0], deck.deckCards[4]);
}

TEST(Battlefield, LaneBandsIncludeTheirEdges)
{
    const Battlefield field = LoadGameData();
    EXPECT_EQ(field.WayLineAt(field.ExactLaneZ(0) + 31.67f), 0);
    // Both ends of the middle band belong to lane 1, and 31.7 is already just outside it.
    EXPECT_EQ(field.WayLineAt(-31.6f), 1);
    EXPECT_EQ(field.WayLineAt(31.67f), 1);
    EXPECT_EQ(field.WayLineAt(31.7f), 2);
}

TEST(Battlefield, NamesTheLineOfAFault)
{
    for (const char* text : {"\ncastle 1 2", "\nmoat 1", "\nline 1 2", "\nline x", "\nmodel Ship 0 1 1 1 1 1 1 1 1 1"})
        EXPECT_THAT([&] { Battlefield::Parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("battlefield.txt:2")))
            << text;
}
