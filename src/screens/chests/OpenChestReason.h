#pragma once

/// Where a chest came from. The tags count openings by these names.
enum class OpenChestReason {
    ChestSlot,
    Shop,
    VideoAD,
    DailyChallengeReward,
    DailyChest,
    VictoryChest,
    WeeklyTournament
};
