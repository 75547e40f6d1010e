/*
 * Filters the unit table into fresh vectors of pointers to its rows; the owned-first and arena
 * lists both start from PlayableCards, so they inherit its filter and order.
 */
#include "screens/cards/CardLists.h"

#include <algorithm>

#include "core/Game.h"
#include "core/database/CommonDB.h"

CardList PlayableCards()
{
    CardList cards;
    for (const UnitData& unit : CommonDB::AllUnits) {
        if (unit.CanBePlayedInAction && unit.ReleaseVer <= Game::Version)
            cards.push_back(&unit);
    }
    std::ranges::stable_sort(cards, {}, &UnitData::No);
    return cards;
}

CardList OwnedCardsFirst()
{
    CardList cards = PlayableCards();
    // The stable partition keeps number order within both halves: cards 1, 2, 3, 4 with 2 and 4
    // owned become 2, 4, 1, 3.
    std::stable_partition(cards.begin(), cards.end(),
                          [](const UnitData* unit) { return Game::Client.units_data[unit->UID].Level > 0; });
    return cards;
}

CardList CardsOfArena(int arenaNo)
{
    CardList cards = PlayableCards();
    std::erase_if(cards, [arenaNo](const UnitData* unit) { return unit->UnlockArena != arenaNo; });
    return cards;
}
