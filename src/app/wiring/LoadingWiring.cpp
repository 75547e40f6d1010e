/*
 * Links both ends of the loading screen: a started match or a restart opens it, and its own
 * requests come back to the game manager as LoadMainBase or LoadMission.
 */
#include "app/wiring/LoadingWiring.h"

#include "app/GameManager.h"
#include "link/RealtimeManager.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "stage/MissionManager.h"

void ConnectLoadingScreen(GameManager& game)
{
    constexpr auto kBattle = WidgetLoadMission::SceneType::OneVSOne;
    // The scene number goes in where a mission number is expected, because LoadMission uses an
    // online battle's number as its scene.
    game.Listen(RealtimeManager::MatchStarted, [](OperationKind kind, int sceneNo, const std::string&) {
        WidgetLoadMission::ShowLoadScene(kBattle, kind, sceneNo);
    });
    game.Listen(MissionManager::RestartRequested, [] {
        WidgetLoadMission::ShowLoadScene(kBattle, Mission::OppKind, Mission::MissionNo, Mission::Checkpoint);
    });

    game.Listen(WidgetLoadMission::BaseRequested, [&game] { game.LoadMainBase(); });
    game.Listen(WidgetLoadMission::BattleRequested, [&game](OperationKind kind, int missionNo, int checkpoint) {
        game.LoadMission(kind, missionNo, checkpoint);
    });
}
