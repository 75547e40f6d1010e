/*
 * Draws what campaign and daily challenge nodes have in common, while the subclasses supply the
 * win count and the response to a click.
 */
#include "screens/maps/MissionNode.h"

#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void MissionNode::Bind(Binder& layout)
{
    layout.Link("rotBack", rotBack);
    layout.Link("objNotif", objNotif);
    layout.Link("objLock", objLock);
    layout.Link("objStars", objStars);
    layout.Link("lblMissionNo", lblMissionNo);
    layout.Link("iconPad", iconPad);
    layout.OnClick("btnMain", &MissionNode::btnMain_Clicked);
}

// The win count is also the index of the next mission. With 3 won, nodes 0 to 2 are won, node 3 is
// next and reads as number 4, and later ones are locked.
void MissionNode::ShowProgress(int missionNo, int missionsWon)
{
    const bool isWon = missionsWon > missionNo, isNext = missionsWon == missionNo;
    lblMissionNo->SetText(Format(GameDic::tr(Dic::mission_no), missionNo + 1));
    objLock->SetActive(!isWon && !isNext);
    objNotif->SetActive(isNext);
    objStars->SetActive(isWon);
    iconPad->SetSpriteName(isWon ? "map-node-blue" : isNext ? "map-node-yellow" : "map-node-grey");
}
