/*
 * Gives the timed chest tiles their shared display: icons, ready or waiting state, countdown and
 * tip. Derived tiles decide when a chest is ready and call the Show methods from their own
 * refresh.
 */
#include "screens/home/TimedChestTile.h"

#include "core/Game.h"
#include "core/database/EconomyRecords.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/collectables/ChestIcons.h"
#include "screens/chests/GUIChestTip.h"

void TimedChestTile::HideTip()
{
    SetActive(_tip, false);
}

void TimedChestTile::Bind(Binder& layout)
{
    layout.Link("iconChests", iconChests);
    layout.Link("lblTimer", lblTimer);
    layout.Link("objRemain", objRemain);
    layout.Link("objReady", objReady);
    layout.Link("objCountdown", objCountdown);
    layout.Link("sampleChestTip", sampleChestTip);
    layout.Field("posChestTip", posChestTip);
}

// The tip becomes a child of objReady, so it is hidden along with it. An override must call this,
// since ShowReady uses the clone.
void TimedChestTile::Awake()
{
    _tip = &sampleChestTip->CloneUnder(*objReady, posChestTip, -1);
}

void TimedChestTile::ShowChest(const ChestData& chest)
{
    for (Sprite* icon : iconChests)
        icon->SetSpriteName(ClosedChestIcon(chest.SprNo));
}

void TimedChestTile::ShowReady(bool ready)
{
    SetActive(objReady, ready);
    SetActive(objRemain, !ready);
    if (ready)
        _tip->Show(GameDic::tr(Dic::tap_to_open));
}

void TimedChestTile::ShowCountdown(int endTime)
{
    const int now = Game::CurrentTimeRough();
    // With an end time of 1000, second 940 shows 60 seconds left and second 1000 hides the
    // countdown.
    SetActive(objCountdown, endTime > now);
    if (endTime > now)
        lblTimer->SetText(GUIManager::TimeToString(endTime - now, ""));
}
