#pragma once

#include <vector>

struct UnitData;

using CardList = std::vector<const UnitData*>;

/// The released cards that can be played in a battle, in the order of their numbers.
CardList PlayableCards();
/// The same, with those that the player owns before the rest.
CardList OwnedCardsFirst();
/// Those that become available in one arena.
CardList CardsOfArena(int arenaNo);
