#pragma once

#include <optional>
#include <set>

#include "battle/rules/ActionDeck.h"
#include "battle/rules/Battle.h"
#include "engine/base/Random.h"

/// A card on its way to the field.
struct Drop {
    int CardUid = 0;
    int WayLine = 0;
    IntVec3 Point;
};

/// Plays one side with a random deck: it picks a card of its hand, saves up for it and drops it somewhere plausible.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed);

    /// The card to drop now, if any. The caller pays for it and spawns it.
    std::optional<Drop> Decide(const Battle& battle, Team team);

    const std::set<int>& PlayedCards() const { return _played; }

private:
    std::optional<IntVec3> ChoosePoint(const Battle& battle, Team team, const UnitData& card);
    IntVec3 ChooseBombPoint(const Battle& battle, Team team, const UnitData& card);
    int Below(std::size_t count) { return _random.Range(0, static_cast<int>(count)); }

    RandomSource _random;
    ActionDeck _deck;
    int _wantedSlot = 0;
    int _nextDecisionFrame = 0;
    std::set<int> _played;
};
