/*
 * Ties a map node to one campaign mission, showing its prize and commander and loading its battle
 * on a click.
 */
#include "screens/maps/campaign/GUICampaignScrollItem.h"

#include "core/Game.h"
#include "core/database/ProgressRecords.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"
#include "screens/battle/loading/WidgetLoadMission.h"

REGISTER_COMPONENT(GUICampaignScrollItem);

void GUICampaignScrollItem::Initialize(const MissionData& shown)
{
    // Just the address is kept, so the row must outlive the node. It has to be set before
    // UpdateGUI, which reads it.
    mission = &shown;
    lblPrizeGold->SetText(Format("+{0:N0}", shown.PrizeGold));
    iconCommander->SetSpriteName(GUIFiller::AvatarSprite(shown.AvatarNo));
    UpdateGUI();
}

void GUICampaignScrollItem::UpdateGUI()
{
    ShowProgress(mission->No, Game::Client.mc_winno);
    objPrize->SetActive(Game::Client.mc_winno <= mission->No);
}

void GUICampaignScrollItem::Bind(Binder& layout)
{
    MissionNode::Bind(layout);
    layout.Link("lblPrizeGold", lblPrizeGold);
    layout.Link("iconCommander", iconCommander);
    layout.Link("objPrize", objPrize);
}

void GUICampaignScrollItem::btnMain_Clicked()
{
    // Missions already won pass this test and can be played again: with 3 wins, nodes 0 to 3 load
    // and node 4 shows the message.
    if (Game::Client.mc_winno < mission->No)
        return GUIManager::ShowToast(GameDic::tr(Dic::finish_prev_mission), 1);
    WidgetLoadMission::ShowLoadScene(WidgetLoadMission::SceneType::OneVSOne, OperationKind::MainCampaign, mission->No);
}
