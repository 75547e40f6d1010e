/*
 * Fills a signpost with a region, a commander and an avatar, read from one mission's row each time
 * the sign is enabled.
 */
#include "screens/maps/campaign/CampaignSignpost.h"

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"

REGISTER_COMPONENT(CampaignSignpost);

void CampaignSignpost::Bind(Binder& layout)
{
    layout.Field("mission", _missionNo);
    layout.Link("lblRegion", lblRegion);
    layout.Link("lblCommander", lblCommander);
    layout.Link("iconAvatar", iconAvatar);
}

void CampaignSignpost::OnEnable()
{
    // A mission number without a row hides the sign before the table is indexed with it.
    if (!CommonDB::MainCampaign.HasRow(_missionNo))
        return Object().SetActive(false);

    const MissionData& mission = CommonDB::MainCampaign[_missionNo];
    // The region takes the name of the arena where the mission is set, or the mission's own name
    // if that arena has no row.
    lblRegion->SetText(CommonDB::Arenas.HasRow(mission.SceneNo) ? CommonDB::Arenas[mission.SceneNo].Name
                                                                : mission.Name);
    // Shown as the battle shows the foe, whose profile holds the name as it is read.
    lblCommander->SetText(GUIManager::LangFix(GameDic::WrittenDb(mission.OppName)));
    iconAvatar->SetSpriteName(GUIFiller::AvatarSprite(mission.AvatarNo));
}
