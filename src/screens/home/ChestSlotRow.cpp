/*
 * Builds one tile per chest slot by cloning a sample, then keeps the tiles sorted by SortValue,
 * lowest first. Awake makes the clones, InitializeChestSlots numbers them, and each Refresh
 * updates them and gives them new places to slide to.
 */
#include "screens/home/ChestSlotRow.h"

#include <algorithm>

#include "core/profile/GameClient.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "screens/chests/GUIChestTip.h"
#include "screens/chests/GUISampleChestContainer.h"

REGISTER_COMPONENT(ChestSlotRow);

// Call this before the first Refresh: the numbers follow the order of _chestSlots, which sorting
// changes, so a later call could hand tiles other slots.
void ChestSlotRow::InitializeChestSlots()
{
    int index = 0;
    for (GUISampleChestContainer* slot : _chestSlots) {
        slot->Initialize(index++);
        slot->UpdateGUIInfo();
    }
    SortChests(true);
}

void ChestSlotRow::SetDataChestSlots()
{
    for (GUISampleChestContainer* slot : _chestSlots)
        SetActive(slot->chestTip, false);
}

void ChestSlotRow::Refresh()
{
    for (GUISampleChestContainer* slot : _chestSlots)
        slot->UpdateGUIInfo();
    SortChests(false);
}

void ChestSlotRow::Bind(Binder& layout)
{
    layout.Link("SampleChestSlot", SampleChestSlot);
    layout.Link("sampleChestTip", sampleChestTip);
    layout.Field("chestSlotDist", chestSlotDist);
    layout.Field("posChestTip", posChestTip);
}

void ChestSlotRow::Awake()
{
    for (std::size_t i = 0; i < GameClient::ChestListCnt; ++i) {
        GUISampleChestContainer& slot = CloneOf(*SampleChestSlot);
        slot.Object().SetName(Format("ChestSlot{0}", i));
        slot.Object().SetLocalPosition(PlaceOf(i));
        slot.chestTip = &sampleChestTip->CloneUnder(slot.Object(), posChestTip, 1);
        _chestSlots.push_back(&slot);
    }
}

void ChestSlotRow::SortChests(bool instant)
{
    // Stable, so tiles with equal values keep their order and don't trade places at a refresh.
    std::ranges::stable_sort(_chestSlots, {}, [](const auto& slot) { return slot->SortValue(); });
    for (std::size_t rank = 0; rank < _chestSlots.size(); ++rank) {
        _chestSlots[rank]->DesLocalPos = PlaceOf(rank);
        if (instant)
            _chestSlots[rank]->Object().SetLocalPosition(PlaceOf(rank));
    }
}

// Ranks count from the sample's own position, so the sample must stay put. At the default -140,
// rank 2 lies 280 below it.
Vec3 ChestSlotRow::PlaceOf(std::size_t rank) const
{
    return SampleChestSlot->Object().LocalPosition() + kUp * (chestSlotDist * static_cast<float>(rank));
}
