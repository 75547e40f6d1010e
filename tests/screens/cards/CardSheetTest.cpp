/*
 * Checks what the card screens say about units: their property rows, the upgrade on offer, its
 * price in gold and the order of the card lists. The tests set levels, parts and release versions
 * in Game::Client and CommonDB, then compare whole results, so a changed order fails as surely as
 * a changed value.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "screens/cards/CardLists.h"
#include "screens/cards/upgrade/UnitProperties.h"
#include "screens/cards/upgrade/UpgradeOffer.h"
#include "support/CoreFixture.h"

namespace {

constexpr int kBattleTank = 10, kAmbulance = 16, kSupplyTruck = 20, kLandMine = 33, kBattleCry = 41;

class CardSheetTest : public CoreFixture {};

// Joins the rows into one string, leaving out the brackets where a row has no gain. One comparison
// then covers names, values, gains and order.
std::string SheetOf(int uid, int level)
{
    std::string sheet;
    for (const UnitPropertyText& row : DescribeProperties(CommonDB::AllUnits[uid], level))
        sheet += row.name + " " + row.value + (row.gain.empty() ? "" : " (" + row.gain + ")") + "; ";
    return sheet;
}

std::vector<int> UidsOf(const CardList& cards)
{
    std::vector<int> uids;
    for (const UnitData* unit : cards)
        uids.push_back(unit->UID);
    return uids;
}

TEST_F(CardSheetTest, EachKindOfUnitShowsThePropertiesThatMatterToIt)
{
    const std::pair<int, std::string> cases[] = {
        {kBattleTank,
         "Damage 121 (11); Health 1,034 (94); Fires every 2 Sec(s); Targets Ground; Speed Medium; Range Very long; "},
        {kAmbulance,
         "Healing 4,675 (425); Health 902 (82); Acts every 1 Sec(s); Radius 260; Targets Ground; Speed Medium; "},
        {kSupplyTruck, "Supply +1; Health 704 (64); Acts every 4 Sec(s); Speed Slow; "},
        {kLandMine, "Damage 792 (72); Radius 120; Duration 90 Sec(s); Targets Ground; Range Short; "},
        {kBattleCry, "Boost +92% (7%); Radius 160; Duration 10 Sec(s); Targets Ground & air; "},
    };
    for (const auto& [uid, sheet] : cases)
        EXPECT_EQ(SheetOf(uid, 2), sheet);
}

TEST_F(CardSheetTest, TheHighestLevelPromisesNoGainAndIsOfferedNoUpgrade)
{
    Game::Client.units_data[kBattleTank].Level = Consts::MaxCardLevel;
    EXPECT_FALSE(UpgradeOffer::For(kBattleTank));
    EXPECT_EQ(DescribeProperties(CommonDB::AllUnits[kBattleTank], Consts::MaxCardLevel).front().gain, "");
}

TEST_F(CardSheetTest, UpgradingSoonerCostsTheMissingPartsAndTheMoneyInGold)
{
    Game::Client.units_data[kBattleTank].Level = 2;
    Game::Client.units_data[kBattleTank].Parts = 7;
    // The price is a sum: gold for the missing parts and gold for the upgrade money, 30 in all.
    EXPECT_EQ(UpgradeOffer::For(kBattleTank)->soonerGold, 18 + 12);
    // With no exchange rate the money adds nothing, and only the price of the parts is left.
    Consts::MoneyPerGold = 0;
    EXPECT_EQ(UpgradeOffer::For(kBattleTank)->soonerGold, CommonDB::CardHurryGoldCost(3, Rarity::Rare));
}

TEST_F(CardSheetTest, ListsHoldOnlyReleasedCardsOwnedOnesFirst)
{
    for (UnitData& unit : CommonDB::AllUnits) {
        // The castle card is released as well, to show that the lists leave it out.
        unit.ReleaseVer = unit.UID < 5 || unit.UID == CommonDB::CastleCardUID ? Game::Version : Game::Version + 1;
        // Negative numbers turn the order round: sorting by No puts the highest UID first.
        unit.No = -unit.UID;
        // Odd UIDs get level 1 and count as owned, even ones get level 0. Hence 3 and 1 come
        // before 4, 2 and 0.
        Game::Client.units_data[unit.UID].Level = unit.UID % 2;
    }
    EXPECT_EQ(UidsOf(PlayableCards()), (std::vector{4, 3, 2, 1, 0}));
    EXPECT_EQ(UidsOf(OwnedCardsFirst()), (std::vector{3, 1, 4, 2, 0}));
    EXPECT_EQ(UidsOf(CardsOfArena(0)), (std::vector{2, 1, 0}));
}

} // namespace
