/*
 * Handles one step of the daily challenge map, from play to prize. Two counters in the profile
 * decide everything: dc_winno for steps won and dc_chest for chests opened. A click compares them
 * with MissionNo and then starts the step, opens its chest or explains why neither is possible.
 */
#include "screens/maps/daily/GUIDailyChallengeScrollItem.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/collectables/ChestIcons.h"
#include "link/PacketManager.h"
#include "screens/chests/GUIOpeningChest.h"
#include "screens/maps/daily/GUIStartDailyChallenge.h"

REGISTER_COMPONENT(GUIDailyChallengeScrollItem);

void GUIDailyChallengeScrollItem::Initialize(int missionNo)
{
    MissionNo = missionNo;
    UpdateGUI();
}

void GUIDailyChallengeScrollItem::UpdateGUI()
{
    const GameClient& player = Game::Client;
    // With 3 steps won and 2 chests opened, step 1 shows an opened chest, step 2 a closed one with
    // the effect, and step 3 is next to play.
    const bool isWon = player.dc_winno > MissionNo;
    const bool isCollected = isWon && player.dc_chest > MissionNo;
    const ChestData& chest = CommonDB::Chests[CommonDB::DailyChallenges[MissionNo].ChestUID];

    ShowProgress(MissionNo, player.dc_winno);
    rotBack->SetActive(!isCollected);
    iconMissionPrize->SetSpriteName(isCollected ? OpenedChestIcon(chest.SprNo) : ClosedChestIcon(chest.SprNo));
    objPrizeEffect->SetActive(isWon && !isCollected);
}

void GUIDailyChallengeScrollItem::Bind(Binder& layout)
{
    MissionNode::Bind(layout);
    layout.Link("iconMissionPrize", iconMissionPrize);
    layout.Link("objPrizeEffect", objPrizeEffect);
}

void GUIDailyChallengeScrollItem::btnMain_Clicked()
{
    const GameClient& player = Game::Client;
    // While the end time lies ahead, every step answers with this message, whatever its progress.
    if (player.dc_end_time > Game::CurrentTimeRough())
        return GUIManager::ShowToast(GameDic::tr(Dic::wait_for_dailychallenge), 1);

    // A step whose chest has been opened matches no branch, so clicking it starts nothing and pays
    // nothing again.
    if (player.dc_winno < MissionNo)
        GUIManager::ShowToast(GameDic::tr(Dic::finish_prev_dailychallenge), 1);
    else if (player.dc_winno == MissionNo)
        StartStep();
    else if (player.dc_chest <= MissionNo)
        CollectPrize();
    // Runs last, so the branches above judge the click by the counters as they stood when it was
    // made.
    CommonDB::UpdateDailyChallenge();
}

void GUIDailyChallengeScrollItem::StartStep() const
{
    // The earlier chests must be opened first: step 3 needs dc_chest to be at least 3, which
    // covers steps 0 to 2.
    if (Game::Client.dc_chest < MissionNo)
        return GUIManager::ShowToast(GameDic::tr(Dic::collect_prev_dailychallenge), 1);
    GUIManager::Me->StartDailyChallengeEffect->Get<GUIStartDailyChallenge>()->StartShowing(MissionNo);
}

void GUIDailyChallengeScrollItem::CollectPrize()
{
    const int chest = CommonDB::DailyChallenges[MissionNo].ChestUID;
    GUIOpeningChest::StartOpening(chest, -1, OpenChestReason::DailyChallengeReward);
    // One increment is enough to mark this chest, because StartStep holds a step back while an
    // earlier chest is unopened. The redraw below then shows it as opened without waiting for the
    // next refresh.
    ++Game::Client.dc_chest;
    PacketManager::ClientUpdate({"dc_chest"});
    UpdateGUI();
}
