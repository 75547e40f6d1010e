/*
 * Shows the daily chest and pays it out once its end time has come. The tile's state rests on
 * chest_end_time alone: a tap on a ready chest moves it forward, which puts the tile back to
 * waiting at the next refresh.
 */
#include "screens/home/DailyChestTile.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/device/OneSignalManager.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "screens/chests/GUIOpeningChest.h"

REGISTER_COMPONENT(DailyChestTile);

namespace {

/// The chest that the tile pictures, whatever kind it pays.
constexpr int kPicturedChestUid = 4;

bool IsReady()
{
    return Game::Client.chest_end_time <= Game::CurrentTimeRough();
}

} // namespace

void DailyChestTile::Refresh()
{
    if (CommonDB::Chests.HasRow(kPicturedChestUid))
        ShowChest(CommonDB::Chests[kPicturedChestUid]);
    ShowReady(IsReady());
    ShowCountdown(Game::Client.chest_end_time);
}

void DailyChestTile::btnDailyChest_Clicked()
{
    if (!IsReady())
        return;
    // Set before the opening starts, so that a further tap fails the test above. The notification
    // uses the same wait, and so falls due with the chest.
    Game::Client.chest_end_time = Game::CurrentTimeRough() + Consts::DailyChestTime;
    GUIOpeningChest::StartOpening(CommonDB::DailyChestUid, -1, OpenChestReason::DailyChest);
    OneSignalManager::PostDelayedMessage(Game::Client.notif_id, GameDic::tr(Dic::notif_daily_title),
                                         GameDic::tr(Dic::notif_daily_content), Consts::DailyChestTime);
}

void DailyChestTile::Bind(Binder& layout)
{
    TimedChestTile::Bind(layout);
    layout.OnClick("btnDailyChest", &DailyChestTile::btnDailyChest_Clicked);
}
