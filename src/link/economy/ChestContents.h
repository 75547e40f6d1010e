#pragma once

#include <vector>

/// One thing that came out of a chest.
struct ChestEntry {
    static constexpr int kGold = -2;
    static constexpr int kMoney = -1;

    int id = kGold; ///< kGold, kMoney or a card's id
    int amount = 0;
    bool justUnlocked = false;
};

/// Gold first, then money, then one entry for each of the chest's cards.
using ChestContents = std::vector<ChestEntry>;
