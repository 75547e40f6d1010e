/*
 * Checks the state and sort order of chest slots and the count of affordable upgrades. Both are
 * worked out from Game::Client, which the tests fill directly, and chest states also depend on the
 * game clock.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "gui/cards/Upgrades.h"
#include "screens/chests/ChestSlot.h"
#include "support/CoreFixture.h"

namespace {

using State = ChestSlot::State;

class HomeRules : public CoreFixture {
protected:
    // Overwrites slot 0 on each call. The returned ChestSlot keeps what it read, so several
    // results can be held and compared.
    static ChestSlot SlotWith(int chestId, int finishTime)
    {
        Game::Client.chestlist_data[0].ChestID = chestId;
        Game::Client.chestlist_data[0].FinishTime = finishTime;
        return ChestSlot::At(0);
    }
};

TEST_F(HomeRules, AChestIsDueFromItsVerySecond)
{
    Game::SetClock(5000, 5000, 0);
    const int now = Game::CurrentTimeRough();
    // A finish time of 0 means that unlocking has not begun.
    EXPECT_EQ(SlotWith(1, 0).state, State::Waiting);
    EXPECT_EQ(SlotWith(1, now + 1).state, State::Unlocking);
    EXPECT_EQ(SlotWith(1, now).state, State::Due);
}

TEST_F(HomeRules, ASlotThatMakesNoSenseIsFree)
{
    EXPECT_EQ(SlotWith(-1, -1).state, State::Free);
    // Chest IDs count from 0, so the count itself is one past the last chest.
    EXPECT_EQ(SlotWith(CommonDB::Chests.Count(), 0).state, State::Free);
    EXPECT_EQ(ChestSlot::At(-1).state, State::Free);
    EXPECT_EQ(ChestSlot::At(GameClient::ChestListCnt).state, State::Free);
}

TEST_F(HomeRules, SlotsSortByUrgency)
{
    Game::SetClock(5000, 5000, 0);
    const int now = Game::CurrentTimeRough();
    // Due chests come first, then waiting ones, then those unlocking by the nearest finish, and
    // free slots last. Among the waiting, chest 2 precedes chest 0.
    const std::vector<ChestSlot> inOrder = {SlotWith(3, now - 1), SlotWith(1, now - 50), SlotWith(2, 0),
                                            SlotWith(0, 0),       SlotWith(0, now + 10), SlotWith(4, now + 600),
                                            SlotWith(-1, -1)};
    for (std::size_t i = 1; i < inOrder.size(); ++i)
        EXPECT_LT(inOrder[i - 1].SortValue(), inOrder[i].SortValue()) << "at " << i;
}

TEST_F(HomeRules, TheUpgradeBadgeNeedsThePartsTheMoneyAndALevelToGain)
{
    const UnitData& unit = CommonDB::AllUnits[CommonDB::SoldierRifleUID];
    // A card at level 3 is charged the parts and money listed for level 4.
    const int parts = CommonDB::LevelToParts(4);
    const int cost = CommonDB::LevelToUpgradeCost(4, unit.Rarity);
    const struct {
        int level, parts, money, expected;
    } cases[] = {{3, parts, cost, 1},
                 {3, parts - 1, cost, 0},
                 {3, parts, cost - 1, 0},
                 {Consts::MaxCardLevel, 100000, 1000000, 0}};

    // Other cards must not add to the count, so all start without parts.
    for (ClientUnit& card : Game::Client.units_data)
        card.Parts = 0;
    for (const auto& one : cases) {
        Game::Client.units_data[unit.UID].Level = one.level;
        Game::Client.units_data[unit.UID].Parts = one.parts;
        Game::Client.money = one.money;
        EXPECT_EQ(CountAffordableUpgrades(), one.expected) << one.level << " " << one.parts << " " << one.money;
    }
}

} // namespace
