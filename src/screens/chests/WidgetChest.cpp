/*
 * Runs the chest pop-up, from the text that opens it to the tap on its button. SetData settles
 * which chest is meant and fills in its contents; each refresh then works out the offer anew from
 * the state of the slot, and switches the button's faces to match. A tap acts on the offer of the
 * last refresh. The slot number and the chest's UID are kept apart, since the slot may be emptied
 * while its chest is still on show.
 */
#include "screens/chests/WidgetChest.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/device/OneSignalManager.h"
#include "core/language/GameDic.h"
#include "engine/audio/Audio.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/collectables/ChestIcons.h"
#include "gui/motion/GUIRotScale.h"
#include "link/PacketManager.h"
#include "screens/chests/ChestSlot.h"
#include "screens/chests/GUIOpeningChest.h"
#include "screens/home/WidgetHome.h"

REGISTER_COMPONENT(WidgetChest);

namespace {

/// A chest unlocks this many times faster than its listed time.
constexpr int kUnlockSpeedUp = 4;

std::string DescriptionOf(const ChestData& chest)
{
    if (chest.Rare == 0)
        return Format(chest.Description, chest.Common);
    if (chest.Epic == 0)
        return Format(chest.Description, chest.Common, chest.Rare);
    return Format(chest.Description, chest.Common, chest.Rare, chest.Epic);
}

} // namespace

// Text such as "slot;2" gives slot 2, while "buy;7" gives chest UID 7 and leaves the slot at -1. A
// number that can't be read counts as -1. The UID is tested against the table before the contents
// are shown, as it may match no row.
void WidgetChest::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    _reason = DataField(0);
    const int number = ParseInt(DataField(1)).value_or(-1);
    _slotNo = _reason == "slot" ? number : -1;
    if (const ChestData* inSlot = ChestSlot::At(_slotNo).chest)
        _chestUid = inSlot->UID;
    else if (_reason == "buy")
        _chestUid = number;

    if (CommonDB::Chests.HasRow(_chestUid))
        ShowContents(CommonDB::Chests[_chestUid]);
}

// Since the offer is found again on each refresh, a chest that comes due while the pop-up is open
// turns from Hurry to Open, and the price to hurry follows the seconds left.
void WidgetChest::UpdateGUIInfo()
{
    CenteredPopup::UpdateGUIInfo();
    _offer = FindOffer();
    SetActive(objStart, _offer == Offer::Start);
    SetActive(objOpenNow, _offer == Offer::Hurry || _offer == Offer::Buy);
    SetActive(objOpen, _offer == Offer::Open);
    SetActive(objOK, _offer == Offer::AlreadyOpened);
    SetActive(obj2xReward, true);
    ChestRotScale->SetEnabled(_offer != Offer::AlreadyOpened);

    if (_offer == Offer::Start)
        lblChestTime->SetText(GUIManager::TimeToString2(CommonDB::Chests[_chestUid].Time, ""));
    else if (_offer == Offer::Hurry)
        ShowPrice(CommonDB::TimeToGold(ChestSlot::At(_slotNo).secondsLeft));
    else if (_offer == Offer::Buy)
        ShowPrice(CommonDB::Chests[_chestUid].BuyGold);
    else if (_offer == Offer::AlreadyOpened)
        iconChest->SetSpriteName(OpenedChestIcon(CommonDB::Chests[_chestUid].SprNo));
}

void WidgetChest::btnOK_Clicked()
{
    // Each action closes the pop-up, and a second tap while it closes must not start or pay for
    // anything again.
    if (IsLeaving())
        return;
    if (_offer == Offer::Start)
        StartUnlock();
    else if (_offer == Offer::Hurry || _offer == Offer::Open)
        OpenSlot();
    else if (_offer == Offer::Buy)
        Buy();
}

void WidgetChest::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    RefreshesEverySecond = true;
    ShieldsWhileShowing = true;
    layout.Link("lblHeader", lblHeader);
    layout.Link("lblGold", lblGold);
    layout.Link("lblMoney", lblMoney);
    layout.Link("lblCards", lblCards);
    layout.Link("lblDescription", lblDescription);
    layout.Link("iconChest", iconChest);
    layout.Link("iconChest", ChestRotScale);
    layout.Link("obj2xReward", obj2xReward);
    layout.Link("objStart", objStart);
    layout.Link("objOpenNow", objOpenNow);
    layout.Link("objOpen", objOpen);
    layout.Link("objOK", objOK);
    layout.Link("lblChestTime", lblChestTime);
    layout.Link("lblHurryGold", lblHurryGold);
    layout.OnClick("btnOK", &WidgetChest::btnOK_Clicked);
}

void WidgetChest::ShowContents(const ChestData& chest)
{
    lblHeader->SetText(chest.Name);
    lblDescription->SetText(DescriptionOf(chest));
    lblGold->SetText(std::to_string(chest.Gold));
    lblMoney->SetText(std::to_string(chest.Money));
    lblCards->SetText(Format("x{0}", chest.Common + chest.Rare + chest.Epic));
    iconChest->SetSpriteName(ClosedChestIcon(chest.SprNo));
}

void WidgetChest::ShowPrice(int gold)
{
    lblHurryGold->SetText(std::to_string(gold));
    lblHurryGold->SetColor(GUIManager::GoldColor(gold));
}

WidgetChest::Offer WidgetChest::FindOffer() const
{
    // Must come first: the later offers index the table by this UID.
    if (!CommonDB::Chests.HasRow(_chestUid))
        return Offer::Nothing;
    if (_reason == "buy")
        return Offer::Buy;
    if (_reason != "slot")
        return Offer::Nothing;

    switch (ChestSlot::At(_slotNo).state) {
    case ChestSlot::State::Waiting:
        return Offer::Start;
    case ChestSlot::State::Unlocking:
        return Offer::Hurry;
    case ChestSlot::State::Due:
        return Offer::Open;
    case ChestSlot::State::Free:
        // The slot was emptied, so the chest remembered in _chestUid has gone from it.
        break;
    }
    return Offer::AlreadyOpened;
}

void WidgetChest::StartUnlock()
{
    const ChestData& chest = CommonDB::Chests[_chestUid];
    // Whole seconds, rounded down: a listed 10800 becomes 2700. The finish time and the
    // notification share this delay, so both fall due together.
    const int delay = chest.Time / kUnlockSpeedUp;
    Game::Client.chestlist_data[_slotNo].FinishTime = Game::CurrentTimeRough() + delay;
    if (WidgetHome* home = GUIManager::Section<WidgetHome>())
        home->UpdateGUIInfo();
    GUIManager::GoBacK();
    Audio::PlayInterfaceSound("chest-unlock");

    PacketManager::ClientUpdate({"chestlist_data"});
    OneSignalManager::PostDelayedMessage(Game::Client.notif_id, GameDic::tr(Dic::notif_chest_ready),
                                         Format(GameDic::tr(Dic::notif_chest_ready_content), chest.Name), delay);
    ZolmarAnalytics::AddTag(TAGS::chest_start, 1);
}

void WidgetChest::OpenSlot()
{
    // Close first: Back does nothing once the opening has begun.
    GUIManager::GoBacK();
    // Read afresh, so the charge follows the seconds left now and not the label, which dates from
    // the last refresh. An emptied slot or too little gold ends it here, with the pop-up already
    // closed.
    const ChestSlot slot = ChestSlot::At(_slotNo);
    const int cost = CommonDB::TimeToGold(slot.secondsLeft);
    if (!slot.chest || !GUIManager::RequireGold(cost))
        return;
    Game::Client.gold -= cost;
    GUIOpeningChest::StartOpening(slot.chest->UID, _slotNo, OpenChestReason::ChestSlot);
    ZolmarAnalytics::AddTag(TAGS::chest_hurry, cost);
}

// A bought chest has no slot to empty, so -1 is passed as the slot number.
void WidgetChest::Buy()
{
    GUIManager::GoBacK();
    if (GUIManager::RequireGold(CommonDB::Chests[_chestUid].BuyGold))
        GUIOpeningChest::StartOpening(_chestUid, -1, OpenChestReason::Shop);
}
