#pragma once

struct ChestData;
enum class Mission_ENDREASON;

enum class MissionResult { Win, Lose, Draw };

/// A battle lost to the own link counts as a draw.
MissionResult ResultOf(Mission_ENDREASON reason);

/// What a finished battle brought the player.
struct Settlement {
    MissionResult result = MissionResult::Draw;
    int prizeMoney = 0;
    int trophyChange = 0;
    /// The chest that went into a slot, if any.
    const ChestData* chest = nullptr;
};
