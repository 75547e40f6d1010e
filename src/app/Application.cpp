#include "app/Application.h"

#include "battle/Mission.h"
#include "core/Game.h"
#include "core/language/GameDic.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "link/PacketManager.h"

Application::Application(Platform& platform, const GameOptions& options)
    : _runtime(platform, options.dataFolder.empty() ? platform.DataFolder() : options.dataFolder)
{
    Game::LoadSettings();
    Game::DebugMode = options.debugMode.value_or(Game::DebugMode);
    GameDic::EnumStoreSet = options.store.value_or(GameDic::EnumStoreSet);
    Preferences::SetString("system_lang", options.language.empty() ? platform.Language() : options.language);
    if (options.server)
        Network::RedirectTo(*options.server);

    // The home screen is built from every screen and style, and sizes its pictures of models, all of which helpers
    // can parse while the boot scene runs.
    DataFiles::ParseAhead({"styles", "screens", "pictures"});
    Scene::Load("Boot");
}

Application::~Application()
{
    // Before the parser's own statics are gone.
    DataFiles::StopParsingAhead();
    // Components still read the profile and the texts as they go.
    Scene::Reset();
    PacketManager::Reset();
    Mission::ResetState();
    Game::Reset();
}
