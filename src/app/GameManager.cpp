/*
 * Takes the game from boot through the splash screen to the base, and then back and forth between
 * base and battles. The Waking signal runs Init, which switches the root objects off until the
 * database is in. Start reads the player and, a second later, hands over to
 * MainClientLoadFinished, which picks the tutorial battle or the base. LoadMainBase and
 * LoadMission only begin a load; Update polls the handle and calls the matching arrival method
 * when it is done. At most one of the two handles is set, since beginning either load clears the
 * other.
 */
#include "app/GameManager.h"

#include "app/BaseArrival.h"
#include "app/wiring/Wiring.h"
#include "battle/Mission.h"
#include "core/MainGameObject.h"
#include "core/StartMessage.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/audio/AudioManager.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "gui/GUIManager.h"
#include "gui/messages/WidgetSplashScreen.h"
#include "gui/topbar/GUIFiller.h"
#include "gui/topbar/GUITopContainer.h"
#include "link/PacketManager.h"
#include "link/ServerManager.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "screens/system/tutorial/TutorialManager.h"
#include "services/ads/VideoADManager.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(GameManager);

namespace {

/// Below this many trophies, AI opponents go easy on a player with few wins.
constexpr int kStarterTrophies = 1000;
constexpr int kVeteranXp = 201;

// Multiplies a curve over ai_diff by one over trophies. Below 1000 trophies the wins cap the
// product: each win adds StarterAddStep, and the cap is at least StarterMinDiff. If the curves
// give 1.2, the wins 0.3 and the minimum is 0.5, the result is 0.5, unless MaxDiff is lower still.
float OnlineDifficulty()
{
    const GameClient& client = Game::Client;
    const float difficulty = CommonDB::Diffs[Diff::OnlineAIDiff].Evaluate(client.ai_diff) *
                             CommonDB::Diffs[Diff::TrophyDiff].Evaluate(client.trophy);
    if (client.trophy >= kStarterTrophies)
        return difficulty;
    using Starter = CommonDB::BattleDiffData;
    const float earned = Starter::StarterAddStep * ZolmarAnalytics::GetTag(TAGS::win_no, 0);
    return std::min({difficulty, std::max(earned, Starter::StarterMinDiff), Starter::MaxDiff});
}

// LoadMission asks this before any table is indexed. A weekly tournament needs two rows, the arena
// and the tournament in Mission::TournamentId, while the tutorial needs none and its number is
// ignored.
bool IsKnownBattle(OperationKind kind, int missionNo)
{
    switch (kind) {
    case OperationKind::MainCampaign:
        return CommonDB::MainCampaign.HasRow(missionNo);
    case OperationKind::DailyChallenge:
        return CommonDB::DailyChallenges.HasRow(missionNo);
    case OperationKind::WeeklyTournament:
        return CommonDB::Arenas.HasRow(missionNo) && CommonDB::WeeklyTournaments.HasRow(Mission::TournamentId);
    case OperationKind::QuickBattle:
    case OperationKind::PlayVsFriend:
        return CommonDB::Arenas.HasRow(missionNo);
    default:
        return kind == OperationKind::Tutorial;
    }
}

// Mission::OppKind must be set before this runs, because IsOnlineOperation reads it and not the
// parameter. An online battle uses the mission number itself as its scene.
void ChooseSceneAndDifficulty(OperationKind kind, int missionNo)
{
    const auto takeFrom = [](const MissionData& mission) {
        Mission::SceneNo = mission.SceneNo;
        Mission::Diff = mission.Diff;
    };
    if (kind == OperationKind::MainCampaign) {
        takeFrom(CommonDB::MainCampaign[missionNo]);
    } else if (kind == OperationKind::DailyChallenge) {
        takeFrom(CommonDB::DailyChallenges[missionNo]);
    } else if (kind == OperationKind::Tutorial) {
        takeFrom(CommonDB::TutorialMission);
    } else if (Mission::IsOnlineOperation()) {
        Mission::SceneNo = missionNo;
        Mission::Diff = OnlineDifficulty();
    }
}

/// One who is still taken through the tutorials.
bool IsRecruit()
{
    // A player with 200 xp is still a recruit, one with 201 is not.
    return Game::IsDebugging() || Game::Client.xp < kVeteranXp;
}

void StartTutorialBattle()
{
    WidgetLoadMission::ShowLoadScene(WidgetLoadMission::SceneType::OneVSOne, OperationKind::Tutorial);
    Game::IsOnSplashScreen = false;
    ZolmarAnalytics::SetTag(TAGS::tut_steps, 1);
}

void ShowLoadProgress(float percent)
{
    if (auto* screen = GUIManager::Section<WidgetLoadMission>())
        screen->SetPercent(percent);
}

} // namespace

void GameManager::Bind(Binder& layout)
{
    layout.Link("audioManager", audioManager);
    layout.Link("guiManager", guiManager);
    layout.Link("videoADManager", videoADManager);
    layout.Link("tutorialManager", tutorialManager);
    layout.Field("WaitAtSplash", WaitAtSplash);
    Listen(ServerManager::Waking, [this] { Init(); });
}

void GameManager::Init()
{
    Time::SetFixedStep(1.0f / CommonDB::FramePerSec);
    Me = this;
    Manager = this;
    ConnectLayers(*this);

    GameDic::Init();
    GUIManager::Init(*guiManager);
    VideoADManager::Init(*videoADManager);
    ZolmarAnalytics::Init();
    audioManager->Init();
    tutorialManager->Init();
    AudioManager::PutListenerOn(ServerManager::Me->Object());

    for (MainGameObject* root : Scene::FindAll<MainGameObject>()) {
        MainGameObjects.emplace_back(root);
        root->Object().KeepAcrossScenes();
        if (root->MyKind == MainGameObject::KIND::MissionManager) {
            MM = root->Object().Get<MissionManager>();
            MM->FirstTimeInit();
        }
        // The server link has to stay active: its DatabaseLoaded signal brings the other roots
        // back through EnableMainGameObjects.
        if (root->MyKind != MainGameObject::KIND::ServerManager)
            SetActive(root, false);
    }
}

void GameManager::EnableMainGameObjects()
{
    for (const MainGameObject* root : Me->MainGameObjects)
        SetActive(root, true);
}

void GameManager::Start()
{
    // A forced upgrade ends the start here: no profile is read and no scene load begins, so the
    // splash screen stays. An optional one shows its message and goes on.
    if (Version < CommonDB::MinVersion)
        return StartMessage::Show(StartMessage::START_MSG::ForceUpgrade);
    if (Version < CommonDB::RecomandedVersion)
        StartMessage::Show(StartMessage::START_MSG::OptionalUpgrade);

    ExpRankOrLevel = CommonDB::Experiment("RankLevel", ExperimentData::VALUES::Value1, 0);
    ZolmarDebug::Log("Game Manager Started!");

    Client = GameClient();
    Opponent = GameClient();
    Client.LoadFromPrefs();
    ClientLoaded.emit();
    RegisterClient();

    // This does not wait for a reply to RegisterClient, so the game goes on even when no id comes
    // back.
    Invoke(1, [this] { MainClientLoadFinished(); });
    if (IsDebugging())
        WaitAtSplash = 0;
}

void GameManager::RegisterClient()
{
    if (GameClient::HasStoredId()) {
        ZolmarDebug::Log("Client : " + GameClient::MainId());
        return PacketManager::ClientUpdate();
    }
    PacketManager::ClientNew([](const std::optional<std::string>& reply) {
        // A missing reply is read as empty text. Whether parsing throws or finds no id, the
        // outcome is a log line and nothing stored; only an id that is not empty reaches
        // SetMainId.
        try {
            const std::string id = JsonRecord::Parse(reply.value_or("")).Text("client_id");
            if (id.empty())
                throw std::runtime_error("the reply holds no id");
            GameClient::SetMainId(id);
        } catch (const std::exception& error) {
            ZolmarDebug::Log(Format("Can not Create New Client: {0}", error.what()));
        }
    });
}

void GameManager::MainClientLoadFinished()
{
    ZolmarDebug::Log("Finalizing Client Data!");
    GUIFiller::UpdateClientLevel();
    GUIFiller::UpdateClientName();
    GUIFiller::UpdateClientAvatar();

    // From here on FollowSplashScreen counts its wait down instead of showing loading steps.
    AllDataGatheredFromServer = true;
    ++LoadingStepNo;
    ZolmarAnalytics::SetTag(TAGS::version, Version);
    ZolmarAnalytics::AddTag(TAGS::sessions, 1);

    // Both branches are for the time before the first arrival. An account restored after it comes
    // through here again and goes straight to the base. A veteran's step is set one past the last
    // tutorial, which also keeps the tutorial battle from starting.
    if (FirstTimeMainBase && !IsRecruit())
        ZolmarAnalytics::SetTag(TAGS::tut_steps, TutorialManager::maxTutSteps + 1);
    else if (FirstTimeMainBase && ZolmarAnalytics::GetTag(TAGS::tut_steps, 0) == 0)
        return StartTutorialBattle();
    LoadMainBase();
}

void GameManager::LoadMainBase()
{
    AsyncOpMission.reset();
    AsyncUnloadMission = Scene::LoadAsync("MainBase");
}

void GameManager::LoadMission(OperationKind opKind, int missionNo, int checkpoint)
{
    ZolmarDebug::Log("Loading Mission");
    // The tables are indexed further down, so an unknown number has to be turned away first. With
    // OppKind at None, the arrival at the base then chooses the plain home screen.
    if (!IsKnownBattle(opKind, missionNo)) {
        ZolmarDebug::LogWarning(Format("There is no battle {0} of kind {1}", missionNo, static_cast<int>(opKind)));
        Mission::OppKind = OperationKind::None;
        return LoadMainBase();
    }
    Mission::OppKind = opKind;
    Mission::MissionNo = missionNo;
    Mission::Checkpoint = checkpoint;
    ChooseSceneAndDifficulty(opKind, missionNo);

    AsyncUnloadMission.reset();
    // Depends on the scene chosen above: a SceneNo of 3 loads "Level 3".
    AsyncOpMission = Scene::LoadAsync(Format("Level {0}", Mission::SceneNo));
}

// The splash screen has a path of its own because a finished base load must wait there until
// WaitAtSplash has run out, while FollowSceneLoads acts on it at once.
void GameManager::Update()
{
    const SECTION section = GUIManager::SectionNow();
    if (section == SECTION::Home || section == SECTION::LoadMission)
        FollowSceneLoads();
    else if (section == SECTION::SplashScreen)
        FollowSplashScreen();
}

void GameManager::FollowSceneLoads()
{
    // A finished load is shown as full by the arrival itself.
    if (const auto& load = AsyncOpMission ? AsyncOpMission : AsyncUnloadMission; load && !load->isDone)
        ShowLoadProgress(100 * load->progress);
    // The arrival clears the handle, so it runs once for each load.
    if (AsyncUnloadMission && AsyncUnloadMission->isDone)
        MainBaseLoadingIsDone();
    if (AsyncOpMission && AsyncOpMission->isDone)
        MissionLoadingIsDone();
}

void GameManager::FollowSplashScreen()
{
    if (!AllDataGatheredFromServer)
        return WidgetSplashScreen::Me->SetPercent(LoadingStepWeight * static_cast<float>(LoadingStepNo));
    WaitAtSplash -= Time::Delta();
    if (WaitAtSplash < 0 && AsyncUnloadMission && AsyncUnloadMission->isDone) {
        IsOnSplashScreen = false;
        MainBaseLoadingIsDone();
    }
}

void GameManager::MainBaseLoadingIsDone()
{
    CountPlayingTime();
    ZolmarAnalytics::LogDeepAnalytics();

    SetActive(guiManager->TopWidget, true);
    AudioManager::PutListenerOn(guiManager->Object());
    SetActive(MM, false);
    AsyncUnloadMission.reset();

    if (FirstTimeMainBase) {
        BaseArrival::GreetOncePerLaunch();
        FirstTimeMainBase = false;
    }
    BaseArrival::OfferNameChange();
    BaseArrival::WriteOffTrophyDebt();

    GameState = GameSTATE::MainMenu;
    ShowLoadProgress(100);
    Time::SetScale(1);
    BaseArrival::ShowScreenAfter(Mission::OppKind);
    AudioManager::PlayMenuMusic();
    // The dialog reads MissionTrophy, which keeps the last battle's value until ResetBattle sets
    // it to zero.
    Invoke(0.5f, BaseArrival::RateUsDialog);
}

void GameManager::MissionLoadingIsDone()
{
    SetActive(guiManager->TopWidget, false);
    // One may have been opened in the moment before the loading screen came up, or lain under another.
    for (const PopupStruct* popup : guiManager->PopupStructs)
        if (popup->IsOpen())
            popup->PopupWidget->Hide();
    AsyncOpMission.reset();
    ShowLoadProgress(100);
    AudioManager::StopMusic();
    MissionManager::StartMission();
}

// Adds only the time since the previous call: arrivals at 300 and 480 seconds add 300 and then
// 180, which makes 480 for the run.
void GameManager::CountPlayingTime()
{
    ZolmarAnalytics::AddTag(TAGS::tot_time, Time::Now() - _lastTotTime);
    _lastTotTime = Time::Now();
    ZolmarDebug::Log(Format("Total Sessions : {0}", ZolmarAnalytics::GetTag(TAGS::sessions, 0)));
    ZolmarDebug::Log(Format("Total Time : {0}", ZolmarAnalytics::GetTag(TAGS::tot_time, 0.0f)));
}
