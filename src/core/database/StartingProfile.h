#pragma once

#include <string>
#include <string_view>

#include "core/database/Table.h"

/// The "Default Client" row: what a new player starts with.
struct StartingProfile {
    /// Throws when the row is malformed or its deck too long.
    static StartingProfile Parse(std::string_view line);

    std::string NameKey;
    int Trophy = 0, Money = 0, Gold = 0;
    float AIDiff = 0;
    Table<int> Deck;
};
