/*
 * Deals an eight-card deck into a hand and a queue, then cycles cards between the two; deckCards
 * keeps the order as dealt.
 */
#include "battle/rules/ActionDeck.h"

#include <algorithm>
#include <stdexcept>

void ActionDeck::CreateRandomDeck(int forcedCardUid, std::span<const int> cardIds, RandomSource& random)
{
    if (forcedCardUid >= 0) {
        deckCards.fill(forcedCardUid);
    } else {
        if (cardIds.empty())
            throw std::invalid_argument("A battle deck needs at least one card");
        for (std::size_t i = 0; i < deckCards.size(); ++i)
            deckCards[i] = cardIds[i % cardIds.size()];
        const int count = static_cast<int>(deckCards.size());
        // Swapping each place with itself or a later one shuffles without losing a card.
        for (int i = 0; i < count; ++i)
            std::iter_swap(deckCards.begin() + i, deckCards.begin() + random.Range(i, count));
    }
    std::copy_n(deckCards.begin(), kHandSize, bottomCards.begin());
    std::copy_n(deckCards.begin() + kHandSize, kHandSize, nextCards.begin());
}

void ActionDeck::NextCard(int cardSlot)
{
    // Playing slot 1 of hand 1 2 3 4 with queue 5 6 7 8 gives 1 5 3 4 and 6 7 8 2.
    std::swap(bottomCards.at(static_cast<std::size_t>(cardSlot)), nextCards.front());
    std::rotate(nextCards.begin(), nextCards.begin() + 1, nextCards.end());
}
