#pragma once

#include <array>
#include <span>

#include "engine/base/Random.h"

/// The eight card ids that one side cycles through in a battle: four in the hand and four in the queue.
class ActionDeck {
public:
    static constexpr int kHandSize = 4;

    /// Shuffles and deals. A shorter list of cards is repeated; a forced id of 0 or more takes every place.
    /// Throws std::invalid_argument when there is no card to deal.
    void CreateRandomDeck(int forcedCardUid, std::span<const int> cardIds, RandomSource& random);
    /// Plays a hand slot: the head of the queue takes its place and the played card goes to the back.
    void NextCard(int cardSlot);

    int HandCard(int cardSlot) const { return bottomCards.at(static_cast<std::size_t>(cardSlot)); }

    std::array<int, 2 * kHandSize> deckCards{};
    std::array<int, kHandSize> bottomCards{}; ///< the hand
    std::array<int, kHandSize> nextCards{};   ///< the queue, head first
};
