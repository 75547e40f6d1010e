/*
 * Brings the game's static core state up for a test and takes it down again. The constructor and
 * Relaunch share Launch, so a simulated restart loads settings, texts, database and player just as
 * the first start does.
 */
#include "support/CoreFixture.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"

namespace {

void Launch()
{
    Game::LoadSettings();
    GameDic::Init();
    ZolmarAnalytics::Init();
    CommonDB::LoadInfo(DataFiles::ReadText("database.txt"));
    Game::Client = GameClient();
    Game::Opponent = GameClient();
    Game::Client.LoadFromPrefs();
}

} // namespace

CoreFixture::CoreFixture(HeadlessPlatform::Clock clock) : EngineTest(clock)
{
    Launch();
}

CoreFixture::~CoreFixture()
{
    // Components may still use the game's state as they are destroyed.
    Scene::Reset();
    Game::Reset();
}

void CoreFixture::Relaunch(const std::function<void()>& whileClosed)
{
    // Closed before the callback, so that it can change the files, and opened again before Launch
    // reads them.
    Preferences::Close();
    Game::Reset();
    if (whileClosed)
        whileClosed();
    Preferences::Open(platform.DataFolder());
    Launch();
}

void CoreFixture::StartLogging(DebugMODE level)
{
    Game::DebugMode = level;
    Game::Manager = &_manager;
}
