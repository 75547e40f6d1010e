/*
 * Shows one chest slot and keeps its decorations moving. UpdateGUIInfo reads the slot, switches
 * the matching parts on and remembers the state; Update animates by that remembered state without
 * reading the slot again. Initialize must come first, as it sets which slot is read. A click reads
 * the slot afresh and either opens the chest or shows a popup.
 */
#include "screens/chests/GUISampleChestContainer.h"

#include <cmath>
#include <string>

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/collectables/ChestIcons.h"
#include "gui/motion/Placing.h"
#include "screens/chests/GUIChestTip.h"
#include "screens/chests/GUIOpeningChest.h"

REGISTER_COMPONENT(GUISampleChestContainer);

namespace {

using State = ChestSlot::State;

constexpr float kSlideRate = 7.5f;
/// The gears tick once a second, like clockwork.
constexpr float kDegreesPerTick = 60, kTicksPerTurn = 6;
constexpr float kArrowRest = 100, kArrowReach = 10, kArrowSpeed = 5;

} // namespace

void GUISampleChestContainer::Initialize(int idxNo)
{
    IndexNo = idxNo;
    // The target starts as the current position, so the slot stays put until DesLocalPos is
    // changed; Update then slides it there.
    DesLocalPos = Object().LocalPosition();
}

void GUISampleChestContainer::UpdateGUIInfo()
{
    const ChestSlot slot = ChestSlot::At(IndexNo);
    _shownState = slot.state;
    SetActive(lblEmptySlot, slot.state == State::Free);
    SetActive(StartUnlock, slot.state == State::Waiting);
    SetActive(objFlashes, slot.state == State::Waiting);
    SetActive(OpenSooner, slot.state == State::Unlocking);
    SetActive(OpenNow, slot.state == State::Due);
    SetActive(lblChestName, slot.chest != nullptr);
    // Runs before the early return so that a slot that has become free also loses its tip.
    ShowTip();
    if (!slot.chest)
        return;

    lblChestName->SetText(slot.chest->Name);
    for (Sprite* icon : iconMainChests)
        icon->SetSpriteName(ClosedChestIcon(slot.chest->SprNo));
    // The time left and its price in gold are worked out only here, so the countdown moves only as
    // often as this method is called.
    if (slot.state == State::Unlocking) {
        lblRemainingTime->SetText(GUIManager::TimeToString(slot.secondsLeft, ""));
        lblGoldAmount->SetText(std::to_string(CommonDB::TimeToGold(slot.secondsLeft)));
    }
}

void GUISampleChestContainer::OpenChest_Clicked()
{
    // The state may have changed since the last refresh: an unlock that has just run out opens the
    // chest at once instead of showing the popup.
    const ChestSlot slot = ChestSlot::At(IndexNo);
    if (slot.state == State::Due)
        GUIOpeningChest::StartOpening(slot.chest->UID, IndexNo, OpenChestReason::ChestSlot);
    else if (slot.state != State::Free)
        GUIManager::ShowPopup(POPUP::OpenChest, Format("slot;{0}", IndexNo));
}

void GUISampleChestContainer::Bind(Binder& layout)
{
    layout.Link("iconMainChests", iconMainChests);
    layout.Link("lblChestName", lblChestName);
    layout.Link("lblRemainingTime", lblRemainingTime);
    layout.Link("lblGoldAmount", lblGoldAmount);
    layout.Link("lblEmptySlot", lblEmptySlot);
    layout.Link("StartUnlock", StartUnlock);
    layout.Link("OpenSooner", OpenSooner);
    layout.Link("OpenNow", OpenNow);
    layout.Link("objFlashes", objFlashes);
    layout.Link("Gear1", Gear1);
    layout.Link("Gear2", Gear2);
    layout.Link("LeftArrow", LeftArrow);
    layout.Link("RightArrow", RightArrow);
    layout.Link("BackChest", BackChest);
    layout.Field("curvGears", curvGears);
    layout.Field("curvArrow", curvArrow);
    layout.Field("curvBackChest", curvBackChest);
    layout.OnClick("OpenChest", &GUISampleChestContainer::OpenChest_Clicked);
}

void GUISampleChestContainer::Update()
{
    MoveToward(Object(), DesLocalPos, kSlideRate * Time::Delta());
    // A free slot still slides to its place, but has nothing else to animate.
    if (_shownState == State::Free)
        return;

    TurnGears();
    if (_shownState == State::Waiting)
        NudgeArrows();
    else if (_shownState == State::Due)
        BackChest->SetAlpha(curvBackChest(Time::Now()));
}

void GUISampleChestContainer::ShowTip()
{
    // Bind does not link chestTip, so it must be set before a waiting or due slot is shown.
    // Repeated calls are harmless, as a visible tip ignores them.
    if (_shownState == State::Waiting)
        chestTip->Show(GameDic::tr(Dic::tap_to_start));
    else if (_shownState == State::Due)
        chestTip->Show(GameDic::tr(Dic::tap_to_open));
    else
        SetActive(chestTip, false);
}

void GUISampleChestContainer::TurnGears()
{
    _timer += Time::Delta();
    // Six ticks of 60 degrees make a full turn, so going back to zero causes no visible jump.
    if (_timer > kTicksPerTurn)
        _timer = 0;
    const float ticks = std::floor(_timer);
    // Whole seconds give the finished ticks and the curve shapes the one in progress. At 2.5
    // seconds, a curve value of 0.5 gives (2 + 0.5) * 60 = 150 degrees.
    const float angle = (ticks + curvGears(_timer - ticks)) * kDegreesPerTick;
    Gear1->SetLocalEulerAngles({0, 0, angle});
    // The opposite sign makes the two gears turn against each other, as meshing gears do.
    Gear2->SetLocalEulerAngles({0, 0, -angle});
}

void GUISampleChestContainer::NudgeArrows()
{
    // Both arrows share one offset and so move as mirror images: a curve value of 1 puts them at
    // -110 and 110, a value of 0 at -100 and 100.
    const float x = kArrowRest + kArrowReach * curvArrow(kArrowSpeed * Time::Now());
    SetLocalX(*LeftArrow, -x);
    SetLocalX(*RightArrow, x);
}
