#pragma once

struct ChestData;

enum class MissionResult { Win, Lose, Draw };

/// What a finished battle brought the player.
struct Settlement {
    MissionResult result = MissionResult::Draw;
    int prizeMoney = 0;
    int trophyChange = 0;
    /// The chest that went into a slot, if any.
    const ChestData* chest = nullptr;
};
