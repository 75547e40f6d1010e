/*
 * Walks through sections and popups as a player would, with buttons, the back action and direct
 * calls to GUIManager. The plain screens record the data they are handed, which shows whether a
 * screen was really opened again or merely uncovered. Open and Back let the interface settle after
 * each step; tests that need a step to arrive in the middle of an animation call GUIManager
 * directly.
 */
#include <gmock/gmock.h>

#include "core/analytics/ZolmarAnalytics.h"
#include "engine/ui/Widget.h"
#include "gui/GuiFixture.h"
#include "gui/messages/WidgetInfo.h"

using testing::ElementsAre;

class GUIManagerTest : public GuiFixture {
protected:
    void Open(POPUP popup, std::string_view data = "")
    {
        GUIManager::ShowPopup(popup, data);
        Settle();
    }
    void Back()
    {
        GUIManager::GoBacK();
        Settle();
    }
};

TEST_F(GUIManagerTest, SectionsReplaceEachOtherAndBackFollowsTheRegistry)
{
    EXPECT_EQ(GUIManager::PrevSection, SECTION::SplashScreen);
    EXPECT_FALSE(IsShown("SplashScreen"));
    EXPECT_FALSE(IsShown("btnBack"));
    // Home is already the current section, so this call does nothing and its text is missing from
    // the data that Home receives below.
    GUIManager::GoToSection(SECTION::Home, "ignored");

    GUIManager::GoToSection(SECTION::Cards);
    Settle();
    EXPECT_FALSE(IsShown("Home"));
    finger.Tap(Find("btnBack"));
    Settle();
    EXPECT_EQ(GUIManager::SectionNow(), SECTION::Home);
    EXPECT_THAT(ScreenCalled("Home").received, ElementsAre("", ""));

    GUIManager::GoToSection(SECTION::MissionAction);
    // Back has no effect in a mission until the screen itself names a section to return to.
    Back();
    EXPECT_EQ(GUIManager::SectionNow(), SECTION::MissionAction);
    EXPECT_EQ(Find("Background").Get<Widget>()->Alpha(), 0);
    EXPECT_EQ(Find("TopWidget").Get<Widget>()->Alpha(), 0);

    ScreenCalled("Battle").ChangeBackSection(SECTION::Cards);
    Back();
    EXPECT_EQ(GUIManager::SectionNow(), SECTION::Cards);
}

TEST_F(GUIManagerTest, ASectionPassedThroughWithinAFrameDoesNotStayOnView)
{
    GUIManager::GoToSection(SECTION::Cards);
    Settle();
    GUIManager::GoToSection(SECTION::MissionAction);
    GUIManager::GoToSection(SECTION::Home);
    // Both changes came before a frame could run, so the time here is for a late show of the
    // battle screen to give itself away.
    RunSeconds(2);
    EXPECT_FALSE(IsShown("Battle"));
    EXPECT_TRUE(IsShown("Home"));
}

TEST_F(GUIManagerTest, BackClosesStackedPopupsOneByOneAndThenOffersToExit)
{
    Open(POPUP::CardUpgrade, "Info;3");
    Open(POPUP::Shop);
    finger.Tap(Find("Shop/btnClose"));
    Settle();
    EXPECT_FALSE(IsShown("Shop"));
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::CardUpgrade);
    // One entry means that closing the shop uncovered this popup without handing it its data
    // again.
    EXPECT_THAT(ScreenCalled("CardUpgrade").received, ElementsAre("Info;3"));

    // The second back comes while the popup is still closing. It must be swallowed, or it would
    // already bring up the exit question.
    GUIManager::GoBacK();
    RunFrames(2);
    Back();
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::None);
    EXPECT_EQ(GUIManager::CurrentPopup->Popup, POPUP::CardUpgrade);

    Back();
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::Exit);
}

TEST_F(GUIManagerTest, ThePopupShownLastTakesTheTouchesWhateverItsPlaceInTheRegistry)
{
    Open(POPUP::Info, ";Text");
    // The semicolon parts header from content, and an empty header still holds its place.
    EXPECT_EQ(TextOf("Info/lblHeader"), "");
    EXPECT_EQ(TextOf("Info/lblContent"), "Text");
    Open(POPUP::Shop);
    finger.Tap(Find("btnOK"));
    Settle();
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::Shop);

    GUIManager::HideAllPopups();
    Settle();
    EXPECT_FALSE(IsShown("Shop"));
    EXPECT_TRUE(GUIManager::Popup<WidgetInfo>()->IsRunning());
}

TEST_F(GUIManagerTest, BackOpensTheBackPopupAndWaitsForAChest)
{
    Open(POPUP::ChangeName);
    // An active chest effect blocks back entirely; once it is off, back leads from this popup to
    // the settings instead of closing to nothing.
    Find("OpeningChestEffect").SetActive(true);
    Back();
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::ChangeName);

    Find("OpeningChestEffect").SetActive(false);
    Back();
    EXPECT_EQ(GUIManager::PopupNow(), POPUP::Setting);
    EXPECT_FALSE(IsShown("Rename"));
}

TEST_F(GUIManagerTest, TheShopWaitsForThePrivacyAnswer)
{
    // The fixture has set this tag to 1. With -1 the button leads to the privacy popup, told where
    // the player was heading, while 0 counts as an answer too and lets the shop open.
    ZolmarAnalytics::SetTag(TAGS::gdpr_consent, -1);
    finger.Tap(Find("btnGold"));
    Settle();
    EXPECT_THAT(ScreenCalled("PrivacyPolicy").received, ElementsAre("shop"));
    EXPECT_FALSE(IsShown("Shop"));

    ZolmarAnalytics::SetTag(TAGS::gdpr_consent, 0);
    Back();
    finger.Tap(Find("btnGold"));
    Settle();
    EXPECT_THAT(ScreenCalled("Shop").received, ElementsAre("Gold"));
}
