#pragma once

#include <optional>

#include "core/analytics/TAGS.h"

/// The numbers that a tag can hold and still mean something to those who count with it or look things up by it. A
/// number outside reads as the reader's default, like a tag that is not a number at all.
struct TagRange {
    /// The decks that the player keeps in tags and chooses among.
    static constexpr int kDecks = 3;

    /// Nothing for a tag that holds no number, or whose number is only compared or shown.
    static std::optional<TagRange> Of(TAGS tag);
    bool Holds(double number) const { return least <= number && number <= most; }

    double least = 0;
    double most = 0;
};
