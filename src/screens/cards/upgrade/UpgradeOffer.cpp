/*
 * Works out the cost and reward of the level above the one owned, from the profile and the unit
 * tables.
 */
#include "screens/cards/upgrade/UpgradeOffer.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"

std::optional<UpgradeOffer> UpgradeOffer::For(int uid)
{
    const ClientUnit& owned = Game::Client.units_data[uid];
    if (owned.Level >= Consts::MaxCardLevel)
        return std::nullopt;

    const int level = owned.Level + 1;
    const Rarity rarity = CommonDB::AllUnits[uid].Rarity;
    UpgradeOffer offer;
    offer.parts = CommonDB::LevelToParts(level);
    // Needing 50 parts and owning 60 gives -10, so callers test for more than zero.
    offer.missingParts = offer.parts - owned.Parts;
    offer.money = CommonDB::LevelToUpgradeCost(level, rarity);
    // The division drops fractions: 250 money at 100 per gold adds 2.
    offer.soonerGold = CommonDB::CardHurryGoldCost(offer.missingParts, rarity) +
                       (Consts::MoneyPerGold != 0 ? offer.money / Consts::MoneyPerGold : 0);
    offer.xp = CommonDB::LevelToUpgradeXP(level);
    return offer;
}
