#pragma once

#include <optional>

/// What one slot of the daily sale offers. It is kept in a tag.
struct SaleCard {
    static constexpr int kSlotCount = 5;
    /// What each slot offers before the first sale.
    static constexpr int kFirstCount = 50;
    /// A sale offers from two to this many lots of its card's rarity.
    static constexpr int kMostLots = 4;

    /// The most cards that any slot can offer with this database.
    static int MostCards();
    /// Nothing when the slot's tag is missing, or damaged so that it names no card or more cards than a sale gives;
    /// the log says which.
    static std::optional<SaleCard> Load(int slot);
    void Save(int slot) const;
    bool operator==(const SaleCard&) const = default;

    int unitId = 0;
    int count = 0;
    bool bought = false;
};
