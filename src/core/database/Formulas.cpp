/*
 * Turns the tables of CommonDB into the numbers the game works with: levels from XP, arenas and
 * leagues from trophies, prices in gold and money, and random draws of cards. The results depend
 * on CommonDB, Consts and SaleData, so the database has to be loaded first. Price sums that could
 * overflow are worked out in double and end in Saturated.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/database/CommonDB.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace {

constexpr int kXpStep = 25;
constexpr int kHurryFactor = 3;
constexpr int kPartsPerLockedArena = 100;

/// A price that does not fit an int must not wrap round into a gift.
int Saturated(double amount)
{
    // Clamping comes first because casting a double outside the int range is undefined. The cast
    // drops the fraction, so 12.9 becomes 12.
    return static_cast<int>(
        std::clamp<double>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int MoneyInGold(int money)
{
    return Consts::MoneyPerGold == 0 ? 0 : Saturated(static_cast<double>(money) / Consts::MoneyPerGold);
}

// Levels past the end of the table use its last row. Only the upper end is capped.
const CardLevelData& LevelOrLast(int level)
{
    return CommonDB::CardLevels[std::min(level, CommonDB::CardLevels.Count() - 1)];
}

int RoundedCurve(Diff curve, float x)
{
    return RoundToInt(CommonDB::Diffs[curve].Evaluate(x));
}

} // namespace

int CommonDB::XPToLevel(int xp)
{
    // Solves 25 * level * (level - 1) = xp for level and rounds down, which makes it the inverse
    // of LevelToXP. 0 XP gives (25 + 25) / 50 = 1, and 50 XP gives (75 + 25) / 50 = 2. Change both
    // functions together.
    return static_cast<int>((std::sqrt(100.0 * std::max(xp, 0) + 625) + 25) / 50);
}

int CommonDB::LevelToXP(int level)
{
    const auto steps = static_cast<float>(level);
    return TruncateToInt(steps * kXpStep * (steps - 1));
}

float CommonDB::LevelPercent(int xp)
{
    // With 75 XP the level is 2, which starts at 50 and is 100 wide, so the result is 0.25.
    return static_cast<float>(xp - LevelToXP(XPToLevel(xp))) / static_cast<float>(ScoreBand(xp));
}

int CommonDB::ScoreBand(int xp)
{
    const int level = XPToLevel(xp);
    return LevelToXP(level + 1) - LevelToXP(level);
}

int CommonDB::LevelGoldPrize(int level)
{
    // Five gold for each started block of ten levels: 5 for level 10, 10 for level 11, and 20 from
    // level 31 on.
    return std::min(5 * static_cast<int>(std::ceil(level / 10.0)), 20);
}

int CommonDB::TrophyToArena(int trophy)
{
    // Searches from the top so that the highest arena reached wins. Arena 0 is the fallback and
    // its MinTrophy is not tested.
    for (int arena = Arenas.Count() - 1; arena > 0; --arena) {
        if (Arenas[arena].MinTrophy <= trophy)
            return arena;
    }
    return 0;
}

int CommonDB::TrophyToLeague(int trophy)
{
    if (trophy < 0)
        return 0;
    // Needs leagues sorted by rising MinTrophy: the league is the one before the first that is
    // still out of reach. The result is -1 if even the first is out of reach or the table is
    // empty.
    const auto next =
        std::ranges::find_if(Leagues, [&](const LeagueData& league) { return league.MinTrophy > trophy; });
    return static_cast<int>(next - Leagues.begin()) - 1;
}

float CommonDB::LeaguePercent(int trophy)
{
    // The last league has no successor to measure against, so it shares the band of the one
    // before. With leagues at 0, 100 and 300, 200 trophies give 0.5 and 400 give 1.5.
    const int league = std::min(TrophyToLeague(trophy), Leagues.Count() - 2);
    if (league < 0)
        return 0;
    const auto start = static_cast<float>(Leagues[league].MinTrophy);
    return (static_cast<float>(trophy) - start) / (static_cast<float>(Leagues[league + 1].MinTrophy) - start);
}

int CommonDB::TimeToGold(int seconds)
{
    // No time left costs nothing, whatever the curve's offset or lower clamp would yield.
    return seconds <= 0 ? 0 : RoundedCurve(Diff::TimeToGold, static_cast<float>(seconds));
}

float CommonDB::UnitProperty(int baseValue, int level)
{
    return Diffs[Diff::PropertyLevel].Evaluate(static_cast<float>(level)) * static_cast<float>(baseValue);
}

int CommonDB::MissionMoney(int trophy)
{
    return RoundedCurve(Diff::MissionMoney, static_cast<float>(trophy));
}

int CommonDB::MissionTrophy(float trophyDiff)
{
    return RoundedCurve(Diff::MissionTrophy, trophyDiff);
}

int CommonDB::LevelToParts(int level)
{
    return LevelOrLast(level).Part;
}

int CommonDB::LevelToUpgradeCost(int level, Rarity rarity)
{
    return Saturated(static_cast<double>(rarity) * LevelOrLast(level).Cost);
}

int CommonDB::LevelToUpgradeXP(int level)
{
    return CardLevels[level].XP;
}

int CommonDB::CardHurryGoldCost(int missingParts, Rarity rarity)
{
    // Common and Rare parts are priced in money and then converted, Epic parts directly in gold.
    // Ten Common parts at 50 money make 1500 money, or 15 gold at 100 money per gold.
    const double parts = static_cast<double>(missingParts) * kHurryFactor;
    switch (rarity) {
    case Rarity::Common:
        return MoneyInGold(Saturated(parts * SaleData::CommonMoney));
    case Rarity::Rare:
        return MoneyInGold(Saturated(parts * SaleData::RareMoney));
    case Rarity::Epic:
        return Saturated(parts * SaleData::EpicGold);
    default:
        return 0;
    }
}

int CommonDB::CardUnlockGoldCost(int unlockArena, Rarity rarity)
{
    return CardHurryGoldCost(Saturated(static_cast<double>(unlockArena) * kPartsPerLockedArena), rarity);
}

int CommonDB::MoneyToGold(int money)
{
    // Adds one after truncating: at 100 money per gold, 250 money costs 3 gold, and so does 200.
    // The 1.0 keeps the sum in double, so the largest int cannot overflow.
    return Saturated(MoneyInGold(money) + 1.0);
}

int CommonDB::GoldToMoney(int gold)
{
    return Saturated(static_cast<double>(gold) * Consts::MoneyPerGold);
}

int CommonDB::MoneyToXP(int money)
{
    return TruncateToInt(Consts::MoneyToXPMul * static_cast<float>(money));
}

float CommonDB::LevelADPrizeMltplyr(int level)
{
    const auto counted = static_cast<float>(std::min(level, Consts::MaxADLevel));
    const float steps =
        Consts::ChangeEveryLvl == 0 ? 0 : std::floor(counted / static_cast<float>(Consts::ChangeEveryLvl));
    // With a start of 2, a change of 0.5 and a step every 5 levels, level 12 has 2 full steps and
    // yields 2 * (2 * 0.5 + 1) = 4.
    return std::trunc(InitADMltplyrPerLevel * (steps * ChangeADMltplyrPerLevel + 1));
}

int CommonDB::FindOppRandomCard(std::vector<int>& alreadyFoundedCards, int arena, Rarity rarity,
                                bool dailyChallengeCard)
{
    return DrawCard(alreadyFoundedCards, arena, rarity, [&](const UnitData& card) {
        return card.CanBePlayedInAction && (card.DailyChallengeCandidate || !dailyChallengeCard) ? 1 : 0;
    });
}

int CommonDB::DrawCard(std::vector<int>& drawn, int arena, Rarity rarity,
                       const std::function<int(const UnitData&)>& tickets)
{
    std::vector<int> hat;
    for (const UnitData& card : AllUnits) {
        const bool offered =
            card.ReleaseVer <= Host.GameVersion() && card.UnlockArena <= arena && card.Rarity == rarity;
        // A card goes in once per ticket, so 3 tickets fill three places and 0 tickets keep it
        // out. The count must not be negative.
        if (offered && std::ranges::find(drawn, card.UID) == drawn.end())
            hat.insert(hat.end(), tickets(card), card.UID);
    }
    if (hat.empty())
        return kNoCard;
    // Recording the card in the caller's list keeps later draws with that list from repeating it.
    return drawn.emplace_back(Random::Pick(hat));
}

SpinWheelData::Prize SpinWheelData::WheelInfo(int section, int xp)
{
    const Table<SpinWheelData>& wheels = CommonDB::SpinWheels;
    int wheel = 0;
    // MinLevel acts as the highest level a wheel serves: with 1, 5 and 10, level 3 gets the second
    // wheel. Rows must rise by MinLevel, and the last one takes all higher levels.
    while (wheel < wheels.Count() - 1 && wheels[wheel].MinLevel < CommonDB::XPToLevel(xp))
        ++wheel;
    return {wheels[wheel].WheelKind[section], wheels[wheel].WheelReward[section]};
}
