/*
 * Drives one card through the values and touches that decide what it shows and answers to, on the
 * interface that the fixture has settled on the home section. Show ties the card to a single uid,
 * and the tests change that unit and its database record through references. Because the card does
 * not follow such a change at once, each one is made before Show or is followed by a refresh, some
 * frames or a touch.
 */
#include "gui/cards/CardMain.h"

#include "battle/Mission.h"
#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GuiFixture.h"

class CardMainTest : public GuiFixture {
protected:
    static constexpr int kUid = 4;

    void Show(CardMain::Type type)
    {
        card.Initialize(kUid, unit, type);
        Settle();
    }

    ClientUnit& unit = Game::Client.units_data[kUid];
    UnitData& record = CommonDB::AllUnits[kUid];
    CardMain& card = CardMain::Create(Find("Home"), {0, 0, 0});
};

TEST_F(CardMainTest, TheUpgradeMarkNeedsPartsAndMoreMoneyThanThePrice)
{
    unit.Level = 2;
    unit.Parts = CommonDB::LevelToParts(3);
    record.CardCost = 250;
    // This is exactly the price of level 3, which does not suffice yet: one more coin, added
    // below, brings the mark up.
    Game::Client.money = CommonDB::LevelToUpgradeCost(3, record.Rarity);
    Show(CardMain::Type::CardStore);
    EXPECT_EQ(TextOf("Card/lblMissionScoreBig"), "2");
    EXPECT_FALSE(IsShown("Card/objUpgradeBig"));

    ++Game::Client.money;
    card.UpdateGUIInfo();
    EXPECT_TRUE(IsShown("Card/objUpgradeBig"));

    // Parts and money are unchanged here, so it is the top level alone that takes the mark away.
    unit.Level = Consts::MaxCardLevel;
    card.UpdateGUIInfo();
    EXPECT_FALSE(IsShown("Card/objUpgradeBig"));
    EXPECT_EQ(TextOf("Card/lblParts"), "-");
}

TEST_F(CardMainTest, ALockedCardAnswersOnlyOnItsLockAndOnlyToEnoughGold)
{
    int opened = 0;
    card.InfoRequested.connect([&](CardMain&) { ++opened; });
    // The listener does the unlocking itself, so gold equal to the price ends at 0 and the next
    // tap on the card counts as an info request.
    card.Listen(CardMain::UnlockRequested, [](int uid, int price) {
        Game::Client.units_data[uid].Level = 1;
        Game::Client.gold -= price;
    });
    const int price = CommonDB::CardUnlockGoldCost(record.UnlockArena, record.Rarity);
    unit.Level = 0;
    Game::Client.gold = price - 1;
    Show(CardMain::Type::CardStore);

    // At level 0 the card's own surface stays silent; the lock, one gold short, leads to the shop.
    finger.Tap(card.Object());
    finger.Tap(Find("Card/btnUnlocked"));
    Settle();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::Shop);
    GUIManager::GoBacK();
    Settle();

    Game::Client.gold = price;
    finger.Tap(Find("Card/btnUnlocked"));
    Settle();
    finger.Tap(card.Object());
    EXPECT_EQ(Game::Client.gold, 0);
    EXPECT_EQ(opened, 1);
}

TEST_F(CardMainTest, AHandCardIsCoveredAndStaysPutUntilItIsAffordable)
{
    int drags = 0;
    card.DragStarted.connect([&](CardMain&) { ++drags; });
    unit.Level = 0;
    record.CardCost = 500;
    Mission::MissionScore = 250;
    Show(CardMain::Type::MissionAction);
    EXPECT_FALSE(IsShown("Card/objLocked"));
    EXPECT_FALSE(IsShown("Card/fadingHollow"));
    EXPECT_EQ(Find("Card/iconFillFront").Get<Sprite>()->FillAmount(), 0.5f);

    finger.Press(card.Object());
    finger.MoveBy({0, 100});
    finger.MoveBy({0, -30});
    // The finger stays down while the score reaches the cost. That alone starts no drag, and
    // neither do the earlier moves; the next move does.
    Mission::MissionScore = 500;
    RunFrames(2);
    EXPECT_EQ(drags, 0);
    finger.MoveBy({0, 100});
    EXPECT_EQ(drags, 1);
    EXPECT_TRUE(IsShown("Card/fadingHollow"));
}

TEST_F(CardMainTest, EveryPlayableCardHasAllItsSprites)
{
    CapturedLog log;
    for (const UnitData& each : CommonDB::AllUnits) {
        ClientUnit owned;
        // The remainder runs from 0 to the top level, so locked and fully upgraded cards are both
        // drawn.
        owned.Level = each.UID % (Consts::MaxCardLevel + 1);
        for (const CardMain::Type type : {CardMain::Type::CardStore, CardMain::Type::CardDeck})
            card.Initialize(each.CanBePlayedInAction ? each.UID : CardMain::kNoCard, owned, type);
    }
    EXPECT_EQ(log.lines, std::vector<std::string>());
}
