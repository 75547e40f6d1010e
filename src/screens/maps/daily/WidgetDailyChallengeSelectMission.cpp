/*
 * Supplies the mission map with the daily challenge's steps, wins and nodes, and shows either the
 * rules or the wait for the next challenge. Opening it updates the challenge before the scroll
 * view is reset. The wins, losses and end time are read from Game::Client whenever they are
 * needed.
 */
#include "screens/maps/daily/WidgetDailyChallengeSelectMission.h"

#include <algorithm>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "screens/maps/daily/GUIDailyChallengeScrollItem.h"

REGISTER_COMPONENT(WidgetDailyChallengeSelectMission);

void WidgetDailyChallengeSelectMission::SetData(std::string_view serializedData)
{
    MissionMap::SetData(serializedData);
    CommonDB::UpdateDailyChallenge();
    ResetScrollview();
}

void WidgetDailyChallengeSelectMission::UpdateGUIInfo()
{
    MissionMap::UpdateGUIInfo();
    const int wait = SecondsUntil(Game::Client.dc_end_time);
    // An end time still ahead means that the run is over and the player has to wait.
    const bool isClosed = wait > 0;
    objClosed->SetActive(isClosed);
    objRules->SetActive(!isClosed);
    lblNextChallenge->SetText(Format(GameDic::tr(Dic::daily_challenege_wait), GUIManager::TimeToString(wait, "")));

    int loss = 0;
    // Marker i, from 0, shows once there are more than i losses: two losses show the first two.
    // While closed, all of them show.
    for (SceneObject* marker : objLosses)
        marker->SetActive(Game::Client.dc_loseno > loss++ || isClosed);
}

void WidgetDailyChallengeSelectMission::Bind(Binder& layout)
{
    MissionMap::Bind(layout);
    layout.Link("lblNextChallenge", lblNextChallenge);
    layout.Link("objClosed", objClosed);
    layout.Link("objRules", objRules);
    layout.Link("objLosses", objLosses);
}

int WidgetDailyChallengeSelectMission::MissionCount() const
{
    // Rows beyond the highest card level get no step.
    return std::min(Consts::MaxCardLevel, CommonDB::DailyChallenges.Count());
}

int WidgetDailyChallengeSelectMission::MissionsWon() const
{
    return Game::Client.dc_winno;
}

void WidgetDailyChallengeSelectMission::InitializeNode(SceneObject& node, int missionNo)
{
    node.Get<GUIDailyChallengeScrollItem>()->Initialize(missionNo);
}
