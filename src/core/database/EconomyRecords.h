#pragma once

#include <string>

#include "core/database/Table.h"

/// A kind of chest. Its row is its id.
struct ChestData {
    int UID = 0;
    int SprNo = 0;
    std::string Name;
    int Money = 0, Gold = 0;
    int Common = 0, Rare = 0, Epic = 0; ///< parts of each rarity
    int CardsCnt = 0;
    int Time = 0; ///< seconds to unlock
    int BuyGold = 0;
    std::string Description;
    int XP = 0;
};

/// One step on the ladder of victory chests.
struct VicChestData {
    static inline int MaxVictoryCount = 0;

    int UID = 0;
    int ChestUID = 0;
    int VictoryCount = 0;
    int TimeToNextChest = 0; ///< seconds
};

/// One exchange of gold into money that the shop offers.
struct BuyMoneyData {
    std::string Title, Description;
    int GoldAmount = 0;
    int MoneyAmount = 0;
    int InitMoneyAmount = 0; ///< the amount that the shop's bonus percentage is measured from
};

/// The prizes on one wheel of fortune.
struct SpinWheelData {
    static constexpr int SWSections = 12;
    static constexpr int kMoney = -1;
    static constexpr int kGold = -2;

    struct Prize {
        int Kind = 0; ///< kMoney, kGold or a chest's id
        int Reward = 0;
    };

    /// The prize in one section of the wheel meant for a player with that much experience.
    static Prize WheelInfo(int section, int xp);

    int MinLevel = 0;
    Table<int> WheelKind, WheelReward;
};

/// The price and the reward of the upgrade from one card level.
struct CardLevelData {
    int Level = 0, Part = 0, Cost = 0, XP = 0;
};
