/*
 * Checks cards against the database's tables for parts and prices.
 */
#include "gui/cards/Upgrades.h"

#include <algorithm>

#include "core/Game.h"
#include "core/database/CommonDB.h"

bool HasPartsToUpgrade(const ClientUnit& card)
{
    // The level is tested first, so no parts are looked up beyond the top level.
    return card.Level < Consts::MaxCardLevel && card.Parts >= CommonDB::LevelToParts(card.Level + 1);
}

int CountAffordableUpgrades()
{
    // Costs are not summed: with 100 money, two upgrades at 60 each both count.
    return static_cast<int>(std::ranges::count_if(CommonDB::AllUnits, [](const UnitData& unit) {
        if (!unit.CanBePlayedInAction || unit.ReleaseVer > Game::Version)
            return false;
        const ClientUnit& card = Game::Client.units_data[unit.UID];
        return HasPartsToUpgrade(card) &&
               CommonDB::LevelToUpgradeCost(card.Level + 1, unit.Rarity) <= Game::Client.money;
    }));
}
