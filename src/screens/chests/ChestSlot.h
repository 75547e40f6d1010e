#pragma once

struct ChestData;

/// One of the player's chest slots, as it stands at this second.
struct ChestSlot {
    enum class State { Free, Waiting, Unlocking, Due };

    /// A slot that does not exist, or that holds a chest the database lacks, reads as free.
    static ChestSlot At(int index);

    /// Ascending, it puts due chests first, then waiting ones, then unlocking ones by time left, then free slots.
    int SortValue() const;

    State state = State::Free;
    /// Null in a free slot.
    const ChestData* chest = nullptr;
    int secondsLeft = 0;
};
