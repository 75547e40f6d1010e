#pragma once

#include <optional>

/// What one slot of the daily sale offers. It is kept in a tag.
struct SaleCard {
    static constexpr int kSlotCount = 5;

    /// Nothing when the slot's tag is missing, or damaged so that it names no card; the log says which.
    static std::optional<SaleCard> Load(int slot);
    void Save(int slot) const;
    bool operator==(const SaleCard&) const = default;

    int unitId = 0;
    int count = 0;
    bool bought = false;
};
