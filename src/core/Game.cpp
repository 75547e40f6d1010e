/*
 * Connects the game's shared state to the layers around it. LoadSettings hands CommonDB a Host of
 * callbacks, through which database code reads the version, translates, logs and demands an
 * upgrade. Reset undoes this along with the rest of the shared state, so LoadSettings has to run
 * again after it. SetClock stores one offset, and CurrentTimeRough subtracts that from the running
 * time.
 */
#include "core/Game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/EventManager.h"
#include "core/StartMessage.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/audio/AudioManager.h"
#include "core/database/CommonDB.h"
#include "core/device/AndroidPlugin.h"
#include "core/device/InputManager.h"
#include "core/device/SystemBridge.h"
#include "core/language/GameDic.h"
#include "core/settings/BuildSettings.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFiles.h"

GameClient Game::Client{true}, Game::Opponent{true};

namespace {

/// Leaves room to add the running time and the longest wait without overflowing.
constexpr double kClockLimit = std::numeric_limits<int>::max() * 0.9;

} // namespace

void Game::LoadSettings()
{
    ApplyBuildSettings(DataFiles::Load("settings"));
    // The callbacks read Version and write DebugMode when they are called, so a later change of
    // version still counts.
    CommonDB::Host = {
        .GameVersion = [] { return Version; },
        .Translate = GameDic::db,
        .Trace = [](std::string_view line) { ZolmarDebug::Log(line); },
        .EnableDebug = [] { DebugMode = DebugMODE::DefaultDebug; },
        .DemandUpgrade = [] { StartMessage::Show(StartMessage::START_MSG::ForceUpgrade); },
    };
}

void Game::Reset()
{
    Client = Opponent = GameClient(true);
    Manager = nullptr;
    GameState = GameSTATE::MainMenu;
    IsOnSplashScreen = true;
    ServerClientTimeDifference = 0;
    Version = 1;
    DebugMode = DebugMODE::NoDebug;
    ExpRankOrLevel = 0;
    forceBot = false;
    ForceHost = ForcedHostMODE::Default;
    forceWeeklyTournamentId = PlayerAllDeckUnits = OppAllDeckUnits = -1;
    CustomMMScoreRange = CustomTimeOut = -1;
    ClientChanged.clear();

    CommonDB::Reset();
    GameClient::Reset();
    GameDic::Reset();
    ZolmarAnalytics::Reset();
    AndroidPlugin::SetBridge(nullptr);
    AudioManager::MasterAduioVolume = AudioManager::MasterMusicVolume = 1;
    AudioManager::SectionIsSilent = nullptr;
    InputManager::BackPressed.clear();
    EventManager::PicturesArrived.clear();
}

int Game::CurrentTimeRough()
{
    return static_cast<int>(Time::RealNow()) - ServerClientTimeDifference;
}

void Game::SetClock(double deviceNow, double serverNow, double roundTrip)
{
    const double deviceLead = std::trunc(deviceNow - serverNow - roundTrip * 0.0005);
    const double sentAt = std::trunc(deviceNow - roundTrip * 0.001);
    // Clamped before the cast, since a double outside int's range has no defined conversion. With
    // deviceNow 1000, serverNow 990 and a round trip of 200 ms, the lead is 9 and sentAt 999,
    // which stores -990; at running time 5 the clock then reads 995.
    ServerClientTimeDifference = static_cast<int>(std::clamp(deviceLead - sentAt, -kClockLimit, kClockLimit));
}
