#pragma once

#include <optional>

/// What the next level of one of the player's cards costs and gives.
struct UpgradeOffer {
    /// Nothing at the highest level.
    static std::optional<UpgradeOffer> For(int uid);

    int parts = 0;
    /// Zero or less when the player has enough.
    int missingParts = 0;
    int money = 0;
    /// The price of having it now, in place of both the missing parts and the money.
    int soonerGold = 0;
    int xp = 0;
};
