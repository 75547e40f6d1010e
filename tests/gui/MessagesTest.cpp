/*
 * Covers what tells the player something: toasts, the question before a purchase, the messages
 * about missing money, the counters and the icons that fly to them. The tests trigger a message,
 * tap or let time pass, and compare labels, the current popup and what the shop screen was told.
 * Several tap twice or check midway, because a message is most easily upset while it is opening or
 * closing.
 */
#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/settings/GameColors.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "gui/GuiFixture.h"
#include "gui/collectables/Collectable.h"
#include "gui/collectables/GUICollectables.h"
#include "gui/messages/WidgetSure.h"

using testing::ElementsAre;

using MessagesTest = GuiFixture;

TEST_F(MessagesTest, OneToastRunsAtATimeEvenWhileTheGameIsPaused)
{
    Time::SetScale(0);
    GUIManager::ShowToast("first", 1);
    GUIManager::ShowToast("second", 1);
    RunSeconds(1);
    EXPECT_EQ(TextOf("lblMainText"), "first");
    EXPECT_EQ(Find("ToastScreen/Center Container").Get<Widget>()->Alpha(), 1);

    RunSeconds(1.2f);
    // The second toast was dropped, not queued: otherwise it would be on view at 2.2 seconds.
    EXPECT_FALSE(IsShown("ToastScreen"));
    GUIManager::ShowToast("twice as long", 2);
    RunSeconds(3);
    EXPECT_TRUE(IsShown("ToastScreen"));
    EXPECT_EQ(TextOf("lblMainText"), "twice as long");
}

TEST_F(MessagesTest, YesPaysOnceAfterTheShopIsCurrentAgainAndNoNever)
{
    Game::Client.gold = 1000;
    std::vector<POPUP> paidOver;
    const auto ask = [&] {
        // The callback notes which popup is current when it runs, which tells whether the question
        // had already made way for the shop. The price is above the 1000 gold owned: the label
        // changes colour, but Yes still calls back.
        WidgetSure::Show("Buy", "Really?", 1500, [&] { paidOver.push_back(GUIManager::PopupNow()); });
        Settle();
    };
    GUIManager::ShowPopup(POPUP::Shop);
    ask();
    EXPECT_EQ(TextOf("lblAmount"), "1,500");
    EXPECT_EQ(WidgetSure::Me->lblAmount->GetColor(), GameColors::NotEnoughGold);
    finger.Tap(Find("btnNo"));
    // The second tap falls into the closing of the question and must not close the shop beneath as
    // well.
    finger.Tap(Find("btnNo"));
    Settle();
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::Shop);

    ask();
    finger.Tap(Find("btnYes"));
    finger.Tap(Find("btnYes"));
    Settle();
    EXPECT_THAT(paidOver, ElementsAre(POPUP::Shop));
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::Shop);
}

TEST_F(MessagesTest, YesWaitsWithThePurchaseWhileAChestIsBeingOpened)
{
    int payments = 0;
    WidgetSure::Show("Buy", "Really?", 10, [&] { ++payments; });
    Settle();
    // While the chest effect is active the question can't close, so Yes must not pay either. The
    // question stays and can be answered afterwards.
    Find("OpeningChestEffect").SetActive(true);
    for (int tap = 0; tap < 2; ++tap) {
        finger.Tap(Find("btnYes"));
        Settle();
    }
    EXPECT_EQ(payments, 0);
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::Sure);

    Find("OpeningChestEffect").SetActive(false);
    finger.Tap(Find("btnYes"));
    Settle();
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::None);
}

TEST_F(MessagesTest, APlayerWhoCannotPayIsSentToTheShopOrMovedWithinIt)
{
    RecordingScreen& shop = ScreenCalled("Shop");
    GUIManager::ShowStandardMessage(STANDARD_MSG::NotEnoughGold);
    Settle();
    EXPECT_THAT(shop.received, ElementsAre(testing::AnyOf("Gold", "Video")));

    // The shop is already open, so it is moved to the right part at once and gets no new data.
    // When it is closed, the part arrives as its data instead, as the last check shows.
    GUIManager::ShowStandardMessage(STANDARD_MSG::NotEnoughMoney);
    EXPECT_EQ(shop.jumpedTo, ShopPart::Money);

    GUIManager::GoBacK();
    Settle();
    GUIManager::ShowStandardMessage(STANDARD_MSG::NotEnoughMoney);
    Settle();
    EXPECT_THAT(shop.received, ElementsAre(testing::_, "Money"));
}

TEST_F(MessagesTest, CountersGlideToTheExactAmount)
{
    // An amount this large has no exact float, so the glide must end on the integer itself. The
    // small gain in gold shows in the very next frame.
    Game::Client.money = 2'000'000'001;
    Game::Client.gold += 4;
    RunFrames(1);
    EXPECT_EQ(TextOf("lblGold"), std::to_string(Game::Client.gold));
    EXPECT_NE(TextOf("lblMoney"), "2,000,000,001");
    RunSeconds(3);
    EXPECT_EQ(TextOf("lblMoney"), "2,000,000,001");
}

TEST_F(MessagesTest, IconsFlyToTheirCounterAndAreGone)
{
    const int objectsBefore = Scene::ObjectCount();
    GUICollectables::ShowMoney({0, 0, 0}, 999);
    // The number of icons is not the amount: 999 money makes five, and 50 gold makes seven.
    EXPECT_EQ(Scene::ObjectCount(), objectsBefore + 5);
    GUICollectables::ShowGold({0, 0, 0}, 50);
    EXPECT_EQ(Scene::ObjectCount(), objectsBefore + 5 + 7);

    RunSeconds(1.4f);
    const Vec3 last = Scene::FindAll<Collectable>().back()->Object().Position();
    // The last icon is almost at its counter here, and a second later all twelve must be
    // destroyed.
    EXPECT_LT(glm::distance(last, Find("iconGold").Position()), 1);
    Settle();
    EXPECT_EQ(Scene::ObjectCount(), objectsBefore);
}
