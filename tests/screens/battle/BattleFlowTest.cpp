/*
 * Takes battles through loading, intro, pause and results, and checks what each screen shows and
 * asks for. The fixture builds these screens once and keeps them while battles come and go.
 * EndBattle prepares a battle, lets its intro pass, finishes it with a given reason and waits out
 * the results. Several tests play battles in a row on the same screens, so they also show that
 * nothing is left over from the one before.
 */
#include "core/language/GameDic.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "screens/battle/intro/GUIMissionActionStarting.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "services/career/IncomingMessage.h"
#include "stage/StageTest.h"

namespace {

using SceneType = WidgetLoadMission::SceneType;

class BattleFlow : public StageTest {
protected:
    BattleFlow()
    {
        root = &Build(R"(
            Canvas: {}
            GUIManager: {}
            children:
              - name: Sections
                children:
                  - {style: screen, SlidingScreen: {}, SectionStruct: {Section: SplashScreen}}
                  - {style: screen, SlidingScreen: {}, SectionStruct: {Section: MissionAction}}
                  - {include: screens/battle/loading, SectionStruct: {Section: LoadMission}}
                  - {include: screens/battle/intro, SectionStruct: {Section: MissionStarting}}
                  - {include: screens/battle/results, SectionStruct: {Section: MissionEnding}}
                  - {include: screens/battle/pause, SectionStruct: {Section: Pause, BackSection: MissionAction}}
              - {name: SubSections}
              - {name: Popups}
              - {include: screens/battle/message}
              - {include: missions/scripts}
              - {include: screens/common/top-bar, active: false}
              - {include: screens/common/toast}
              - {include: screens/common/card, active: false})");
        // The screens have to survive the scene changes that come with preparing a battle.
        root->KeepAcrossScenes();
        GUIManager::Init(*root->Get<GUIManager>());
        RunSeconds(1);
        Game::IsOnSplashScreen = false;
    }

    SceneObject& Part(std::string_view name) const { return *root->Find(name); }
    bool IsShown(std::string_view name) const { return Part(name).ActiveInHierarchy(); }
    std::string TextOf(std::string_view name) const { return Part(name).Get<Label>()->Text(); }
    std::string SpriteOf(std::string_view name) const { return Part(name).Get<Sprite>()->SpriteName(); }

    /// Plays the start of a battle, and the whole of its results.
    void EndBattle(Mission_ENDREASON reason, OperationKind kind = OperationKind::QuickBattle)
    {
        Prepare(true, kind);
        // Three seconds take the battle past its intro, and the six after the finish let the
        // results play to their end.
        RunSeconds(3);
        Mission::FinishMission(reason);
        RunSeconds(6);
    }

    SceneObject* root = nullptr;
};

TEST_F(BattleFlow, EachShowOfTheLoadingScreenAsksForOneScene)
{
    std::vector<std::string> requests;
    // The loading screen only asks for a scene. The listeners note the request without answering
    // it, so the test itself has to leave the screen.
    GUIManager::Me->Listen(WidgetLoadMission::BaseRequested, [&] { requests.emplace_back("base"); });
    GUIManager::Me->Listen(WidgetLoadMission::BattleRequested, [&](OperationKind kind, int missionNo, int checkpoint) {
        EXPECT_EQ(kind, OperationKind::MainCampaign);
        requests.push_back(std::to_string(missionNo) + " from " + std::to_string(checkpoint));
    });
    const auto stayAndLeave = [this] {
        // Staying for four seconds gives a show time to ask twice, which the list at the end would
        // reveal.
        RunSeconds(4);
        GUIManager::GoToSection(SECTION::MissionAction);
        RunSeconds(1);
    };

    WidgetLoadMission::ShowLoadScene(SceneType::OneVSOne, OperationKind::MainCampaign, 7, 2);
    stayAndLeave();
    // Opened by its parameter alone, this show raises neither of the requests listened for. Hence
    // two entries for three shows.
    GUIManager::GoToSection(SECTION::LoadMission, "2;0;0;0");
    stayAndLeave();
    WidgetLoadMission::ShowLoadScene(SceneType::MainBase);
    stayAndLeave();
    EXPECT_EQ(requests, (std::vector<std::string>{"7 from 2", "base"}));
}

TEST_F(BattleFlow, ATournamentsIntroShowsItsOwnTrophiesAndWaitsForThePeer)
{
    Mission::TournamentId = 1;
    Game::Client.wt_trophy = 1250;
    Prepare(true, OperationKind::WeeklyTournament);
    // Cleared after Prepare and before time runs, so the intro has to wait for the other side.
    Mission::OpponentReady = false;
    RunSeconds(2);
    EXPECT_EQ(TextOf("lblPlayerWtTrophy"), "1,250");
    EXPECT_TRUE(IsShown("lblPlayerWtTrophy") && !IsShown("lblPlayerTrophy"));
    EXPECT_TRUE(IsShown("lblWaiting4Opponent") && !IsShown("Start Banner"));

    // With both sides ready the wait ends and the banner begins, its effect following a little
    // later.
    Mission::PlayerReady = Mission::OpponentReady = true;
    RunSeconds(0.2f);
    EXPECT_TRUE(!IsShown("lblWaiting4Opponent") && !IsShown("Start Banner/Effect"));
    RunSeconds(1);
    // Now 1.2 seconds after both became ready. A share of 0.48 fits a banner that runs for about
    // 2.5 seconds.
    EXPECT_NEAR(Part("Start Banner").Get<GUIMissionActionStarting>()->Percent(), 0.48f, 0.03f);
    EXPECT_TRUE(IsShown("Start Banner/Effect"));
}

/// A language and a campaign mission.
class CampaignFoe : public BattleFlow, public testing::WithParamInterface<std::tuple<std::string_view, int>> {};

// Runs six times, for three languages and two missions, and compares the name on the map's
// signpost with the one in the battle's intro.
TEST_P(CampaignFoe, IsNamedInBattleAsTheMapNamesHim)
{
    const auto [language, missionNo] = GetParam();
    // The preference comes first, then the dictionary, then the database, so that both are read
    // again under the chosen language.
    Preferences::SetString("override_lang", language);
    GameDic::Init();
    CommonDB::LoadInfo(DataFiles::ReadText("database.txt"));
    SceneObject& signpost =
        Build("{include: screens/maps/signpost, CampaignSignpost: {mission: " + std::to_string(missionNo) + "}}");
    const std::string onTheMap = signpost.Find("lblCommander")->Get<Label>()->Text();
    // Two empty names would match each other and prove nothing.
    ASSERT_FALSE(onTheMap.empty());

    Mission::MissionNo = missionNo;
    Prepare(true, OperationKind::MainCampaign);
    RunSeconds(2);
    ASSERT_TRUE(IsShown("lblOppName"));
    EXPECT_EQ(TextOf("lblOppName"), onTheMap);
}

// Major Viper's name holds letters that the text fix changes, in Persian and in Arabic; Corporal Dusty's holds none.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, CampaignFoe,
                         testing::Combine(testing::Values("En", "Fa", "Ar"), testing::Values(0, 13)));

TEST_F(BattleFlow, EveryEndReasonGetsItsTitleAndAWayOut)
{
    // An opponent who drops out gives a victory, while the player's own time-out is a draw and no
    // defeat.
    const std::pair<Mission_ENDREASON, std::string> cases[] = {
        {Mission_ENDREASON::PlayerWon, "txt Victory"},
        {Mission_ENDREASON::OpponentWon, "txt Defeat"},
        {Mission_ENDREASON::OpponentTimeOut, "txt Victory"},
        {Mission_ENDREASON::PlayerTimeOut, "txt Draw"},
        {Mission_ENDREASON::TimeUp, "txt Draw"},
    };
    // The defeat comes straight after a victory, so a star or chest left showing from the win
    // would be caught.
    for (const auto& [reason, title] : cases) {
        EndBattle(reason);
        EXPECT_EQ(SpriteOf("txtMain"), title);
        EXPECT_EQ(IsShown("Star3"), title == "txt Victory");
        EXPECT_EQ(IsShown("BackChest"), title == "txt Victory");
        // Each outcome must offer the way back to the base, or the player would be stuck on the
        // results.
        EXPECT_TRUE(IsShown("GoMainBase"));
    }
}

TEST_F(BattleFlow, AWinShowsItsChestOrThatNoSlotWasFree)
{
    // Fills the slots and then frees one, so the first win has a single place for its chest and
    // the second has none.
    for (ClientChest& slot : Game::Client.chestlist_data)
        slot.ChestID = 1;
    Game::Client.chestlist_data[2].ChestID = -1;

    EndBattle(Mission_ENDREASON::PlayerWon);
    ASSERT_NE(Mission::MissionChest, nullptr);
    EXPECT_EQ(TextOf("lblChest"), Mission::MissionChest->Name);
    EXPECT_EQ(TextOf("lblTrophy"), "+" + std::to_string(Mission::MissionTrophy));

    EndBattle(Mission_ENDREASON::PlayerWon);
    // With no free slot there is no chest at all, and the icon says why.
    EXPECT_EQ(Mission::MissionChest, nullptr);
    EXPECT_EQ(SpriteOf("iconChest"), "icon Chest Full");
}

TEST_F(BattleFlow, AScriptCheersOnlyAWinAndIsSilencedByLeaving)
{
    Mission::Checkpoint = 3;
    // The defeat goes first, while no message has been shown that could be mistaken for a cheer.
    EndBattle(Mission_ENDREASON::OpponentWon, OperationKind::MainCampaign);
    EXPECT_FALSE(IncomingMessage::IsShown());

    EndBattle(Mission_ENDREASON::PlayerWon, OperationKind::MainCampaign);
    EXPECT_TRUE(IncomingMessage::IsShown());
    // The message holds time still, so leaving has to set it running again as well as hide the
    // message.
    EXPECT_EQ(Time::Scale(), 0);

    // Checked without running a frame: ShowLoadScene itself must silence the script.
    WidgetLoadMission::ShowLoadScene(SceneType::MainBase);
    EXPECT_FALSE(IncomingMessage::IsShown());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFlow, AnOnlineBattlePausesButCannotBeRestarted)
{
    Begin();
    GUIManager::GoToSection(SECTION::Pause);
    RunSeconds(1);
    // Opening the pause stops time in an online battle too; only the restart is withheld.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Part("btnRestart").Get<Button>()->IsInteractable());

    GUIManager::GoBacK();
    RunSeconds(1);
    // Time has to run again after the return, or the battle would stay frozen.
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
