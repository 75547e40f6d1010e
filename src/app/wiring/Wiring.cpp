#include "app/wiring/Wiring.h"

#include "app/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/device/InputManager.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/ServerManager.h"

namespace {

void ConnectCore(GameManager& game)
{
    game.Listen(InputManager::BackPressed, GUIManager::GoBacK);
    AudioManager::SectionIsSilent = []() -> std::optional<bool> {
        const SECTION section = GUIManager::SectionNow();
        if (section == SECTION::None)
            return std::nullopt;
        return section == SECTION::Pause || section == SECTION::LoadMission;
    };
}

void ConnectLink(GameManager& game)
{
    game.Listen(ServerManager::DatabaseLoaded, GameManager::EnableMainGameObjects);
    game.Listen(PacketManager::AccountRestored, [&game] { game.MainClientLoadFinished(); });
}

} // namespace

void ConnectLayers(GameManager& game)
{
    ConnectCore(game);
    ConnectLink(game);
}
