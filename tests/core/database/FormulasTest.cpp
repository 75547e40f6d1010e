/*
 * Pins the arithmetic behind levels, prices, leagues, chest draws, daily challenges and quests to
 * exact numbers. Most tests overwrite static tables or the player's profile with small values
 * first, so that the results can be worked out by hand and do not depend on the shipped data. The
 * boundaries matter most here: zero, negative input, and values beyond the last row.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "support/CoreFixture.h"

namespace {

using FormulasTest = CoreFixture;

TEST_F(FormulasTest, ALevelBeginsExactlyAtItsExperience)
{
    for (int level = 2; level < 9000; ++level) {
        // Level 2 starts at 50 experience, level 3 at 150 and level 4 at 300. Below level 9000 the
        // product stays under 2147483647, so it fits an int.
        const int start = 25 * level * (level - 1);
        ASSERT_EQ(CommonDB::XPToLevel(start), level);
        ASSERT_EQ(CommonDB::XPToLevel(start - 1), level - 1);
    }
    EXPECT_EQ(CommonDB::XPToLevel(-500), 1);
    EXPECT_EQ(CommonDB::LevelPercent(50), 0);
    // 100 lies halfway between 50, where level 2 begins, and 150, where level 3 begins.
    EXPECT_EQ(CommonDB::LevelPercent(100), 0.5f);
}

TEST_F(FormulasTest, CurvesAgreeWithThePowerFunctionAndRoundHalvesToEven)
{
    for (const float exponent : {-2.0f, 0.0f, 0.5f, 0.7f, 1.3f, 2.0f, 3.0f}) {
        // The wide bounds keep clamping out of the comparison, and A = 0 with B = 1 leaves the
        // bare power.
        const DiffData curve{.ClampMin = -1e30f, .ClampMax = 1e30f, .A = 0, .B = 1, .P = exponent};
        for (const float x : {0.001f, 0.5f, 1.0f, 9.0f, 86400.0f})
            EXPECT_FLOAT_EQ(curve.Evaluate(x), std::pow(x, exponent)) << x << "^" << exponent;
        // A negative base has a real power only for a whole exponent; for the others, such as 0.5,
        // the curve must give 0 where std::pow gives NaN.
        EXPECT_FLOAT_EQ(curve.Evaluate(-3), std::floor(exponent) == exponent ? std::pow(-3.0f, exponent) : 0);
    }

    // A negative power of 0 is infinite, and so reaches a bound; a curve without B stays at A.
    for (const auto& [b, exponent, atZero] : {std::tuple{1.0f, -2.0f, 7.0f},
                                              {1.0f, -1.0f, 7.0f},
                                              {-1.0f, -0.5f, -5.0f},
                                              {0.0f, -1.0f, 2.0f},
                                              {1.0f, 2.0f, 2.0f},
                                              {1.0f, 0.0f, 3.0f}}) {
        // Clamping comes after the sum: 2 plus infinity becomes 7, and 2 minus infinity becomes
        // -5. An exponent of 0 counts as 1 even at x = 0, hence 2 + 1 = 3.
        const DiffData curve{.ClampMin = -5, .ClampMax = 7, .A = 2, .B = b, .P = exponent};
        EXPECT_EQ(curve.Evaluate(0), atZero) << b << " x 0^" << exponent;
    }

    // Half a gold per second, rounded to even: 5 seconds give 2.5 and cost 2, 7 give 3.5 and cost
    // 4. One second gives 0.5 and is raised to the minimum of 1, but zero or negative time costs
    // nothing despite that minimum.
    CommonDB::Diffs[Diff::TimeToGold] = {.ClampMin = 1, .ClampMax = 9, .A = 0, .B = 0.5f, .P = 1};
    for (const auto& [seconds, gold] : {std::pair{-5, 0}, {0, 0}, {1, 1}, {5, 2}, {7, 4}, {100, 9}})
        EXPECT_EQ(CommonDB::TimeToGold(seconds), gold) << seconds;
}

TEST_F(FormulasTest, PricesTruncateAndSurviveAZeroExchangeRate)
{
    SaleData::CommonMoney = 10;
    Consts::MoneyPerGold = 20;
    EXPECT_EQ(CommonDB::CardHurryGoldCost(7, Rarity::Common), 10);
    EXPECT_EQ(CommonDB::CardHurryGoldCost(7, Rarity::Legendary), 0);
    EXPECT_EQ(CommonDB::MoneyToGold(39), 2);
    // A level past the table takes the cost of its last row, tripled for an epic card, whereas a
    // negative level throws.
    EXPECT_EQ(CommonDB::LevelToUpgradeCost(500, Rarity::Epic), 3 * CommonDB::CardLevels.back().Cost);
    EXPECT_THROW(CommonDB::LevelToParts(-1), std::out_of_range);

    // A rate of 0 must not lead to a division by zero; the results fall back to 0 for the card and
    // 1 for the money.
    Consts::MoneyPerGold = 0;
    EXPECT_EQ(CommonDB::CardHurryGoldCost(7, Rarity::Rare), 0);
    EXPECT_EQ(CommonDB::MoneyToGold(39), 1);
}

TEST_F(FormulasTest, ArenasLeaguesAndWheelsAreFoundByTheirOwnRules)
{
    // The thresholds are out of order on purpose: 600 trophies meet all three, and the last in the
    // list wins, not the one with the highest threshold.
    CommonDB::Arenas = {{.MinTrophy = 0}, {.MinTrophy = 500}, {.MinTrophy = 100}};
    EXPECT_EQ(CommonDB::TrophyToArena(600), 2);
    EXPECT_EQ(CommonDB::TrophyToArena(-10), 0);

    CommonDB::Leagues = {{.MinTrophy = 100}, {.MinTrophy = 200}, {.MinTrophy = 400}};
    // 50 trophies are below the first league and give -1, while a negative count gives league 0.
    for (const auto& [trophies, league] : {std::pair{-1, 0}, {50, -1}, {199, 0}, {200, 1}, {900, 2}})
        EXPECT_EQ(CommonDB::TrophyToLeague(trophies), league) << trophies;
    EXPECT_EQ(CommonDB::LeaguePercent(50), 0);
    // The share may exceed 1 above the last league: 1.5 equals (500 - 200) / (400 - 200).
    EXPECT_EQ(CommonDB::LeaguePercent(500), 1.5f);

    CommonDB::SpinWheels = {{2, {-1}, {10}}, {3, {-2}, {20}}};
    EXPECT_EQ(SpinWheelData::WheelInfo(0, CommonDB::LevelToXP(2)).Reward, 10);
    // Level 9 has no wheel of its own and gets the last one.
    EXPECT_EQ(SpinWheelData::WheelInfo(0, CommonDB::LevelToXP(9)).Reward, 20);
}

TEST_F(FormulasTest, ChestCardsAreDistinctUnlockedAndNotYetAtTheTopLevel)
{
    Game::Client.units_data[0].Level = Consts::MaxCardLevel;
    std::set<int> expected;
    for (const UnitData& card : CommonDB::CommonUnits) {
        if (card.UnlockArena == 0 && card.UID != 0)
            expected.insert(card.UID);
    }

    std::vector<int> drawn;
    // Each draw adds to the list that the next one must avoid. The assertion stops the loop if a
    // card comes up twice or does not belong to the expected set.
    while (CommonDB::FindRandomCard(drawn, Rarity::Common) != CommonDB::kNoCard)
        ASSERT_LE(drawn.size(), expected.size());
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(expected));
}

TEST_F(FormulasTest, ADailyChallengeRunEndsAtTheThirdLoss)
{
    std::vector<std::string> pushed;
    Game::ClientChanged.connect([&](const std::vector<std::string>& keys) { pushed = keys; });
    // The new end time is counted from 1000, the second clock value, not from 5000.
    Game::SetClock(5000, 1000, 0);
    Game::Client.dc_winno = 4;
    Game::Client.dc_loseno = 2;
    CommonDB::UpdateDailyChallenge();
    EXPECT_TRUE(pushed.empty());

    Game::Client.dc_loseno = 3;
    CommonDB::UpdateDailyChallenge();
    EXPECT_THAT(pushed, testing::ElementsAre("dc_winno", "dc_loseno", "dc_chest", "dc_end_time"));
    EXPECT_EQ(Game::Client.dc_winno, 0);
    EXPECT_EQ(Game::Client.dc_end_time, 1000 + Consts::DailyChallengeTime);
}

TEST_F(FormulasTest, QuestsMeasureTheProfileAndTheTags)
{
    Game::Client.xp = 150;
    Game::Client.mc_winno = 6;
    // Copies the fields set above into the document, where quest variables such as mc_winno are
    // looked up.
    Game::Client.UpdateMongoClient();
    ZolmarAnalytics::SetTag(TAGS::unit_level_ARG0, 4, "Rare");

    // 150 experience is level 3. A text field such as the name measures 0, as does an unknown
    // variable.
    for (const auto& [variable, value] : {std::pair{"lvl", 3},
                                          {"fortress_level", 1},
                                          {"mc_winno", 6},
                                          {"unit_level_Rare", 4},
                                          {"name", 0},
                                          {"unheard", 0}})
        EXPECT_EQ(QuestData{.Variable = variable}.CurrentValue(), value) << variable;
}

} // namespace
