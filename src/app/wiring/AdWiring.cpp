/*
 * Connects battle signals to VideoADManager: a request for a battle raises its counter, and a due
 * interstitial is passed on with the configured interval and the battle's result. The listeners
 * are registered through the game manager that is passed in.
 */
#include "app/wiring/AdWiring.h"

#include "app/GameManager.h"
#include "battle/Mission.h"
#include "core/ZolmarDebug.h"
#include "core/database/CommonDB.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "gui/topbar/GUITopContainer.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "screens/battle/results/WidgetMissionEnding.h"
#include "services/ads/VideoADManager.h"

void ConnectAds(GameManager& game)
{
    GUITopContainer::AnyADSystemAvailable = VideoADManager::AnyADSystemAvailable;
    game.Listen(WidgetLoadMission::BattleRequested,
                [](OperationKind, int, int) { ++VideoADManager::MissionPlayCounter; });
    game.Listen(WidgetMissionEnding::InterstitialDue, [](MissionResult result) {
        // Read when the signal fires and not while connecting, so it comes from the database as it
        // is by then.
        const int interval = CommonDB::ADConfig().IntADMissionCount;
        ZolmarDebug::Log(Format("OppKind:{0} IntAD:{1} MPC:{2}", EnumName(Mission::OppKind), interval,
                                VideoADManager::MissionPlayCounter));
        VideoADManager::ShowInterstitial(interval, result);
    });
}
