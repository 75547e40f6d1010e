/*
 * Plays battles through the real battle display with a simulated finger, and checks what reaches
 * the mission and what the screen shows. The fixture builds the interface once and keeps it, and
 * Start then begins a battle under fixed conditions. Drags go from a hand card to a point on the
 * field, while stars, kills, chat and the opponent's drops are raised as signals. Mission and Time
 * are shared static state, so tests that stop time set the scale back before they need it to run.
 */
#include <set>

#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "link/RealtimeManager.h"
#include "screens/battle/display/BattleHand.h"
#include "screens/battle/display/GUIOppLastCard.h"
#include "screens/battle/display/WidgetMissionAction.h"
#include "stage/StageTest.h"
#include "support/TestFinger.h"

namespace {

// Positions in CommonDB::AllUnits, also used as the card IDs of a deck.
constexpr int kRifleSquad = 0, kGuardTower = 28, kLandMine = 33;

class BattleDisplay : public StageTest {
protected:
    BattleDisplay()
    {
        SceneObject& interface = Build(R"(
            Canvas: {}
            GUIManager: {}
            children:
              - name: Sections
                children:
                  - {style: screen, SlidingScreen: {}, SectionStruct: {Section: SplashScreen}}
                  - {style: screen, SlidingScreen: {}, SectionStruct: {Section: Pause, BackSection: MissionAction}}
                  - {include: screens/battle/display, SectionStruct: {Section: MissionAction}}
              - {name: SubSections}
              - {name: Popups}
              - {include: screens/common/top-bar, active: false}
              - {include: screens/common/toast}
              - {include: screens/common/card, active: false})");
        // Beginning a battle may change the scene, and the interface has to outlive that.
        interface.KeepAcrossScenes();
        GUIManager::Init(*interface.Get<GUIManager>());
        RunSeconds(1);
    }

    /// A battle with no income, a full bar, and nothing but that card in the deck unless it is -1.
    void Start(int card = -1, bool asHost = true)
    {
        // With the same card in each place, it does not matter which one the deal puts under the
        // finger.
        for (ClientDeckCard& place : Game::Client.deck_data)
            place.CardID = card < 0 ? place.CardID : card;
        Begin(asHost);
        // Set after Begin, so that the battle's own start cannot overwrite them. With no income
        // and a full bar, a change in score comes from a card played or a star landed.
        Mission::MissionAddScore = 0;
        Mission::MissionScore = CommonDB::BattleParams::MaxScore;
        RunSeconds(1.5f);
    }

    static SceneObject& Part(std::string_view name) { return *WidgetMissionAction::Me->Object().Find(name); }
    static std::string TextOf(std::string_view name) { return Part(name).GetInChildren<Label>()->Text(); }
    static bool IsShown(std::string_view name) { return Part(name).ActiveInHierarchy(); }

    void Hold(Vec3 fieldPoint, int frames = 10)
    {
        // A pan of no length holds off the follow, which would move the ground under the finger.
        MissionManager::MissionCam->MoveCam(0);
        // The card's place is in canvas units and the field point projects to pixels, so the point
        // is converted before the two are subtracted.
        const Vec2 card = Part("HandCard1").Position();
        const Vec2 pixel = MissionManager::MissionCam->Cam->WorldToScreenPoint(fieldPoint);
        finger.Press(card);
        finger.MoveBy(Canvas::FromScreen(pixel) - card, frames);
    }

    /// The unit that a drag to there brought, if any.
    const GameUnitController* Drop(Vec3 fieldPoint, int frames = 10)
    {
        // The count tells a new unit from an older one. If the drop is refused, back() would still
        // give the last unit brought, so null is returned instead.
        const std::size_t before = Mission::PlayerMovingUnits.size();
        Hold(fieldPoint, frames);
        finger.Lift();
        RunSeconds(0.3f);
        // Whether the drop was taken or refused, no card may stay in the hand's grip.
        EXPECT_FALSE(MissionManager::HasMovingCard());
        return Mission::PlayerMovingUnits.size() > before ? Mission::PlayerMovingUnits.back() : nullptr;
    }

    TestFinger finger{runtime};
};

TEST_F(BattleDisplay, ALaneCardGoesToTheLaneUnderTheFingerFromEitherSideEvenOnAFlick)
{
    for (const bool asHost : {true, false}) {
        Start(kRifleSquad, asHost);
        // The depth of the point picks the lane, and the same depths give the same lanes for host
        // and guest. The middle lane is reached in a single frame, which is the flick.
        for (const auto& [z, lane] : {std::pair(-90, 0), {-20, 1}, {45, 2}}) {
            const GameUnitController* unit = Drop({CameraX(), 0, z}, lane == 1 ? 1 : 10);
            ASSERT_TRUE(unit) << z;
            EXPECT_EQ(unit->MyWayLine, lane);
        }
        // Leaves the battle section, so that the guest's battle shows it afresh.
        GUIManager::GoToSection(SECTION::SplashScreen);
        RunSeconds(1);
    }
}

TEST_F(BattleDisplay, ATrapSnapsWithinReachToASlotThatHoldsNoneOfThePlayers)
{
    Start(kLandMine);
    const IntVec3 slot = Mission::Field().Left.TrapPoses.front();
    // An opponent's trap on the slot must not stop the player from using it.
    Mission::SpawnMovingUnit(kLandMine, Mission::TotFrames, Team::Opponent, 0, slot, false);

    // 34 units away is beyond a trap's reach and 26 is within it.
    EXPECT_FALSE(Drop(ToWorld(slot) + Vec3(34, 0, 0)));
    const GameUnitController* trap = Drop(ToWorld(slot) + Vec3(26, 0, 0));
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->Position(), slot);
    // The slot now holds the player's own trap, so a second is refused even right on the spot.
    EXPECT_FALSE(Drop(ToWorld(slot)));
    // Three drops were tried, but only the one that worked was paid for.
    EXPECT_EQ(Mission::MissionScore, CommonDB::BattleParams::MaxScore - CommonDB::AllUnits[kLandMine].CardCost);
}

TEST_F(BattleDisplay, TheGuestBuildsOnTheRightSideWithATowersLongerReach)
{
    Start(kGuardTower, false);
    const IntVec3 slot = Mission::Field().Right.TowerPoses.front();
    // A tower is refused at 44 but taken at 36, a distance at which a trap, already refused at 34,
    // would be too far.
    EXPECT_FALSE(Drop(ToWorld(slot) + Vec3(44, 0, 0)));
    const GameUnitController* tower = Drop(ToWorld(slot) + Vec3(36, 0, 0));
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Position(), slot);
}

TEST_F(BattleDisplay, ACardBroughtBackToTheHandIsNotPlayed)
{
    Start(kRifleSquad);
    finger.Press(Part("HandCard0"));
    finger.MoveBy({0, 250});
    // Shows that the card could have been played here, so the result below is due to its return.
    ASSERT_TRUE(MissionManager::HasMovingCard() && MissionManager::MovingCard->CanSpawn);
    // The finger ends 50 above where it began, which still counts as the hand.
    finger.MoveBy({0, -200});
    finger.Lift();
    EXPECT_FALSE(IsShown("MovingCard"));
    EXPECT_EQ(Mission::MissionScore, CommonDB::BattleParams::MaxScore);
}

TEST_F(BattleDisplay, APauseTakesBackTheHeldCardAndKeepsTheHandAndTheStars)
{
    Start();
    const ActionDeck dealt = WidgetMissionAction::Me->Hand->Deck();
    Hold({CameraX(), 0, 0});
    ASSERT_TRUE(MissionManager::HasMovingCard());
    // Emptied so that the star's 300 can be told apart from the full bar.
    Mission::MissionScore = 0;
    MissionManager::Earned.emit({.Amount = 300, .MyKind = Earning::Kind::Crate});

    // Time stops while the card is held and the star is in flight. The finger lifts during the
    // pause, which must neither play the card nor pay the star.
    Time::SetScale(0);
    GUIManager::GoToSection(SECTION::Pause);
    RunSeconds(1);
    finger.Lift();
    EXPECT_EQ(Mission::MissionScore, 0);
    Time::SetScale(1);
    GUIManager::GoBacK();
    RunSeconds(3);

    // The star resumes its flight and pays once time runs again.
    EXPECT_EQ(Mission::MissionScore, 300);
    EXPECT_EQ(Mission::DroppedCardsCount, 0);
    EXPECT_FALSE(IsShown("MovingCard"));
    EXPECT_EQ(WidgetMissionAction::Me->Hand->Deck().deckCards, dealt.deckCards);
}

TEST_F(BattleDisplay, AStarFromAnywhereOnTheFieldPaysOnceAndSoon)
{
    Start();
    Mission::MissionScore = 0;
    int owed = 0;
    // Fifteen stars from one side to the other, worth 150 in all. The remainder keeps the sign of
    // x, so depths range from -120 at x = -560 to 120 at x = 560.
    for (int x = -560; x <= 560; x += 80) {
        MissionManager::Earned.emit({.Amount = 10, .Point = {x, 0, x % 3 * 60}});
        owed += 10;
    }
    RunSeconds(2.5f);
    EXPECT_EQ(Mission::MissionScore, owed);
}

TEST_F(BattleDisplay, TheClockRoundsDownAndTheLastMinuteIsAnnouncedOnlyWithAnIncome)
{
    Start();
    // The mission's frames must stand still while the label gets time to refresh.
    Time::SetScale(0);
    // A second is 40 frames, so 2400 left is a full minute, 39 is under one second and 2399 is
    // 59.975, shown as 59.
    for (const auto& [left, text] : {std::pair(2400, "01:00"), {39, "00:00"}, {2399, "00:59"}}) {
        Mission::TotFrames = Mission::MaxFrames - left;
        RunSeconds(1.1f);
        EXPECT_EQ(TextOf("lblTimer"), text);
    }
    // Less than a minute is left, but without an income the notice has nothing to announce.
    EXPECT_FALSE(IsShown("obj2XScore"));
    Mission::MissionAddScore = 3;
    RunSeconds(1.1f);
    EXPECT_TRUE(IsShown("obj2XScore"));

    Time::SetScale(1);
    // Starts five frames early to catch the exact one: the countdown appears with 440 frames left,
    // eleven seconds, and opens at 10.
    Mission::TotFrames = Mission::MaxFrames - 445;
    RunUntil([] { return IsShown("FinalSecond"); }, 1);
    EXPECT_EQ(Mission::MaxFrames - Mission::TotFrames, 440);
    EXPECT_EQ(TextOf("FinalSecond"), "10");
}

TEST_F(BattleDisplay, EachSideHasItsOwnBubbleWhichGivesTheChatButtonBack)
{
    Start();
    EXPECT_TRUE(IsShown("btnChat") && IsShown("btnChatOpp"));
    finger.Tap(Part("btnChat"));
    RunSeconds(1);
    // Presses 60 units left of the line's middle, so the bubble has to respond away from its
    // centre too.
    finger.Press(Vec2(Part("ChatItem2").Position()) - Vec2(60, 0));
    finger.Lift();
    RunSeconds(1);
    // Only 5 is a template. The -1 and the count itself lie just outside the list and must not
    // replace the bubble.
    for (const int templateId : {5, -1, CommonDB::ChatTemplates.Count()})
        RealtimeManager::ChatReceived.emit(templateId);
    RunSeconds(1);

    EXPECT_FALSE(IsShown("chatContainer") || IsShown("btnChat") || IsShown("btnChatOpp"));
    EXPECT_EQ(TextOf("chatFinalPlayer"), CommonDB::ChatTemplates[2].Text);
    EXPECT_EQ(TextOf("chatFinalOpponent"), CommonDB::ChatTemplates[5].Text);
    EXPECT_EQ(Part("chatFinalOpponent").Get<Widget>()->Width(), CommonDB::ChatTemplates[5].Width);

    // The player's bubble is a second older than the opponent's. It goes first and returns its
    // button, and the other side follows a second later.
    RunSeconds(2);
    EXPECT_TRUE(IsShown("btnChat") && IsShown("chatFinalOpponent"));
    EXPECT_FALSE(IsShown("chatFinalPlayer"));
    RunSeconds(1);
    EXPECT_TRUE(IsShown("btnChatOpp"));
}

TEST_F(BattleDisplay, TheListsWordsShowAtOnceWhileItsBubblesFadeInAndComeBackWhite)
{
    // How opaque a widget is drawn; 0 when it is not drawn.
    const auto drawnAlpha = [](const Widget& widget) {
        // Arrange lists just the widgets being drawn, with the alpha they inherit; their own
        // colour's alpha is multiplied in.
        for (const ShownWidget& shown : Canvas::Arrange()) {
            if (shown.widget == &widget)
                return shown.alpha * widget.GetColor().a;
        }
        return 0.0f;
    };
    Start();
    finger.Tap(Part("btnChat"));
    RunSeconds(1);
    finger.Tap(Part("btnChat"));
    SceneObject& line = Part("ChatItem0");
    // Tints the closed line, so that reopening the list has a wrong colour to put right.
    line.Get<Button>()->SetNormalColor({1, 0, 0, 0.5f});

    finger.Tap(Part("btnChat"));
    // Two frames in, the bubble is still partly clear while its words are already solid.
    RunFrames(2);
    const Widget& bubble = *line.Get<Widget>();
    EXPECT_EQ(drawnAlpha(*line.Find("lblMain")->Get<Widget>()), 1);
    EXPECT_GT(drawnAlpha(bubble), 0);
    EXPECT_LT(drawnAlpha(bubble), 0.9f);
    RunSeconds(1);
    EXPECT_EQ(bubble.GetColor(), Color::White());
    EXPECT_EQ(drawnAlpha(bubble), 1);
}

TEST_F(BattleDisplay, KillTitlesStopAtTheLastAndTheStripReusesItsOldestCard)
{
    Start();
    // Two kills give the first title, and 40 goes past the list and stays at the last. The prize
    // has no such limit and still counts all 40.
    for (const auto& [kills, title] : {std::pair(2, 0), {40, CommonDB::Kills.Count() - 1}}) {
        MissionManager::MultiKilled.emit(kills);
        EXPECT_EQ(TextOf("lblKillText"), GameDic::db(CommonDB::Kills[title]));
        EXPECT_EQ(TextOf("lblKillPrize"), Format("+{0}", kills * CommonDB::BattleParams::MultiKillMoney));
    }

    // One drop more than the strip's ten cards, so the oldest has to be used again.
    for (int uid = 0; uid < 11; ++uid)
        MissionManager::OpponentDropped.emit(uid);
    std::set<float> places;
    for (const GUIOppLastCard* card : Part("OppCards").GetAllInChildren<GUIOppLastCard>())
        places.insert(card->desPos.x);
    EXPECT_EQ(places.size(), 10U);
    // The places start at 0, so the second is one step along and the last must be nine. A card
    // left behind or doubled would break this.
    EXPECT_EQ(*places.rbegin(), 9 * *std::next(places.begin()));
}

} // namespace
