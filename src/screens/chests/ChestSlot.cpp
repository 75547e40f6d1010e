/*
 * Reads a stored slot against the rough current time, sorts it into one of four states, and turns
 * that state into a number for ordering.
 */
#include "screens/chests/ChestSlot.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"

namespace {

constexpr int kSortLimit = 100000;

} // namespace

ChestSlot ChestSlot::At(int index)
{
    const auto& slots = Game::Client.chestlist_data;
    if (!slots.HasRow(index) || !CommonDB::Chests.HasRow(slots[index].ChestID))
        return {};

    const ChestData* chest = &CommonDB::Chests[slots[index].ChestID];
    const int finishTime = slots[index].FinishTime;
    const int now = Game::CurrentTimeRough();
    // Zero means that unlocking has not begun. It must be tested first, as the comparison below
    // would call it due.
    if (finishTime == 0)
        return {State::Waiting, chest, 0};
    if (finishTime <= now)
        return {State::Due, chest, 0};
    return {State::Unlocking, chest, finishTime - now};
}

int ChestSlot::SortValue() const
{
    switch (state) {
    case State::Due:
        // A due chest with UID 12 gives -100012 and a waiting one -12, so the groups stay apart
        // while UIDs are below the limit.
        return -kSortLimit - chest->UID;
    case State::Waiting:
        return -chest->UID;
    case State::Unlocking:
        return secondsLeft;
    case State::Free:
        break;
    }
    return kSortLimit;
}
