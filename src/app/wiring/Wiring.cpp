/*
 * Joins signals from input, link and stage to their handlers, so that the emitting classes need
 * not know who answers. ConnectLayers runs from GameManager::Init, before the database is in,
 * because the DatabaseLoaded connection is what switches the root objects back on. Listeners are
 * registered through the game manager, while the hooks for silence and for ad availability are
 * plain assignments.
 */
#include "app/wiring/Wiring.h"

#include "app/GameManager.h"
#include "app/wiring/LoadingWiring.h"
#include "core/audio/AudioManager.h"
#include "core/device/InputManager.h"
#include "engine/scene/SceneObject.h"
#include "gui/GUIManager.h"
#include "gui/cards/CardMain.h"
#include "gui/topbar/GUITopContainer.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "link/ServerManager.h"
#include "screens/system/tutorial/TutorialManager.h"
#include "services/ads/HouseAds.h"
#include "services/ads/VideoADManager.h"
#include "stage/MissionManager.h"

namespace {

void ConnectCore(GameManager& game)
{
    // A back press is used once: a house ad that can be dismissed takes it first, a tutorial that
    // holds the screen swallows it, and only otherwise does the menu go back.
    game.Listen(InputManager::BackPressed, [] {
        if (!HouseAds::Dismiss() && !TutorialManager::HoldsScreen())
            GUIManager::GoBacK();
    });
    AudioManager::SectionIsSilent = []() -> std::optional<bool> {
        const SECTION section = GUIManager::SectionNow();
        // Without a section there is no answer at all, which differs from answering false.
        if (section == SECTION::None)
            return std::nullopt;
        return section == SECTION::Pause || section == SECTION::LoadMission;
    };
}

/// A section takes much of what it shows as it opens, so all but the home screen are left.
void ShowRestoredAccount()
{
    if (GUIManager::CurrentSection->ShowsTopBar)
        GUIManager::GoToSection(SECTION::Home);
    for (MenuWidget* screen : GUIManager::Me->Object().GetAllInChildren<MenuWidget>()) {
        if (!screen->IsLeaving())
            screen->UpdateGUIInfo();
    }
}

void ConnectLink(GameManager& game)
{
    game.Listen(ServerManager::DatabaseLoaded, GameManager::EnableMainGameObjects);
    game.Listen(CardMain::UnlockRequested, PacketManager::UnitUnlock);
    // The profile step comes first, so that the screens refreshed afterwards show its results.
    game.Listen(PacketManager::AccountRestored, [&game] {
        game.MainClientLoadFinished();
        ShowRestoredAccount();
    });
}

void ConnectStage(GameManager& game)
{
    game.Listen(MissionManager::ActionBegan, PacketManager::MissionStart);
    game.Listen(MissionManager::MatchMakingRequested, RealtimeManager::StartMatchMaking);
}

} // namespace

void ConnectLayers(GameManager& game)
{
    ConnectCore(game);
    ConnectLoadingScreen(game);
    ConnectLink(game);
    ConnectStage(game);
    GUITopContainer::AnyADSystemAvailable = VideoADManager::AnyADSystemAvailable;
}
