/*
 * Applies card purchases, upgrades and deck changes to Game::Client, records them in the analytics
 * and pushes the keys that changed. Each method takes its price itself, and both upgrades then
 * share RaiseLevel. Prices, parts and balances are not checked here, so callers must have done
 * that. A changed field reaches the server only if its key is in the method's ClientUpdate list.
 */
#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "gui/topbar/GUIFiller.h"
#include "link/PacketManager.h"

namespace {

/// What both ways of upgrading share. The event is named like the tag that sums up what was spent.
void RaiseLevel(int unitId, int xp, int price, TAGS spentTag, TAGS countTag)
{
    // Raised before it is read, so the analytics receive the new level.
    const int level = ++Game::Client.units_data[unitId].Level;
    Game::Client.xp += xp;
    GUIFiller::UpdateClientLevel();

    const std::string_view rarity = EnumName(CommonDB::AllUnits[unitId].Rarity);
    ZolmarAnalytics::LogDA(Format("{0}[{1}]", EnumName(spentTag), unitId), level);
    ZolmarAnalytics::AddTag(spentTag, price);
    ZolmarAnalytics::AddTag(countTag, 1, rarity);
    ZolmarAnalytics::SetMaxTag(TAGS::unit_level_ARG0, level, rarity);
}

} // namespace

void PacketManager::UnitUnlock(int unitId, int price)
{
    ClientUnit& unit = Game::Client.units_data[unitId];
    // A card that is already owned is left alone, so a repeated call does not charge twice.
    if (unit.Level > 0)
        return;

    unit.Level = 1;
    unit.Parts = 1;
    Game::Client.gold -= price;
    ZolmarAnalytics::LogDA(Format("unit_unlocked[{0}]", unitId), 1);
    ZolmarAnalytics::AddTag(TAGS::unit_unlocked, price);
    ClientUpdate({"gold", "units_data"});
}

void PacketManager::UnitUpgrade(int unitId, int partsNeeded, int xp, int price)
{
    Game::Client.units_data[unitId].Parts -= partsNeeded;
    Game::Client.money -= price;
    RaiseLevel(unitId, xp, price, TAGS::unit_upgrade, TAGS::unit_upgrade_ARG0);
    ClientUpdate({"money", "xp", "units_data"});
}

void PacketManager::UnitUpgradeSooner(int unitId, int xp, int price)
{
    // Uses up whatever parts there are, and gold pays in place of the missing ones.
    Game::Client.units_data[unitId].Parts = 0;
    Game::Client.gold -= price;
    RaiseLevel(unitId, xp, price, TAGS::unit_upgrade_sooner, TAGS::unit_upgrade_sooner_ARG0);
    ClientUpdate({"gold", "xp", "units_data"});
}

void PacketManager::UpdateDeck(const std::vector<int>& cardIds)
{
    auto& deck = Game::Client.deck_data;
    // The list must not be longer than the deck; a shorter one leaves the remaining slots as they
    // were.
    for (size_t slot = 0; slot < cardIds.size(); ++slot)
        deck[slot].CardID = cardIds[slot];

    ZolmarAnalytics::SetTag(TAGS::deck_ARG0, GameClient::SerializeData(deck),
                            ZolmarAnalytics::GetTag(TAGS::deck_no, 0));
    ClientUpdate({"deck_data"});
}
