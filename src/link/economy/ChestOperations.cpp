/*
 * Opens a chest: ChestDraw decides the contents, Collect books each entry to the player, and
 * ChestOpen takes the price, frees the slot and pushes the result. The contents are returned for
 * display, with the newly unlocked cards marked.
 */
#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/base/Random.h"
#include "link/PacketManager.h"

namespace {

constexpr int kCurrencyFactor = 2;

/// Draws the contents of one chest; no card comes twice.
class ChestDraw {
public:
    // CardsCnt picks the mix: two commons in any case, one rare from 3, an epic from 4, and a
    // second rare from 5, so 5 means 2 + 2 + 1.
    explicit ChestDraw(const ChestData& chest)
        : _contents{{ChestEntry::kGold, kCurrencyFactor * chest.Gold},
                    {ChestEntry::kMoney, kCurrencyFactor * chest.Money}}
    {
        AddTwoCards(Rarity::Common, chest.Common, CommonDB::GoldPerCommonPart);
        if (chest.CardsCnt >= 5)
            AddTwoCards(Rarity::Rare, chest.Rare, CommonDB::GoldPerRarePart);
        else if (chest.CardsCnt >= 3)
            AddCard(Rarity::Rare, chest.Rare, CommonDB::GoldPerRarePart);
        if (chest.CardsCnt >= 4)
            AddCard(Rarity::Epic, chest.Epic, CommonDB::GoldPerEpicPart);
    }

    const ChestContents& Contents() const { return _contents; }

private:
    void AddCard(Rarity rarity, int parts, int goldPerPart)
    {
        const int cardId = CommonDB::FindRandomCard(_drawn, rarity);
        // When no card is left to draw, its parts turn into gold: 20 parts at 3 gold each become
        // an entry of 60. A gold entry can therefore also stand in a card's place.
        _contents.push_back(cardId == CommonDB::kNoCard ? ChestEntry{ChestEntry::kGold, parts * goldPerPart}
                                                        : ChestEntry{cardId, parts});
    }

    void AddTwoCards(Rarity rarity, int parts, int goldPerPart)
    {
        // The first card gets roughly one to two thirds and the second the rest, so nothing is
        // lost in rounding: of 30 parts, 12 leave 18.
        const int first = Random::Range(parts / 3, 2 * parts / 3);
        AddCard(rarity, first, goldPerPart);
        AddCard(rarity, parts - first, goldPerPart);
    }

    ChestContents _contents;
    std::vector<int> _drawn;
};

void Collect(GameClient& player, ChestEntry& entry)
{
    if (entry.id == ChestEntry::kMoney) {
        player.money += entry.amount;
    } else if (entry.id == ChestEntry::kGold) {
        player.gold += entry.amount;
    } else {
        ClientUnit& unit = player.units_data[entry.id];
        // Must be read before the level is set, and is written into the entry so that the caller
        // sees it.
        entry.justUnlocked = unit.Level == 0;
        if (entry.justUnlocked)
            unit.Level = 1;
        unit.Parts += entry.amount;
    }
}

} // namespace

ChestContents PacketManager::ChestOpen(int chestId, bool buyChest, int slot)
{
    GameClient& player = Game::Client;
    const ChestData& chest = CommonDB::Chests[chestId];

    player.xp += chest.XP;
    if (buyChest) {
        player.gold -= chest.BuyGold;
        ZolmarAnalytics::AddTag(TAGS::chest_bought, chest.BuyGold);
    }

    // Must be a copy, since Contents refers into a ChestDraw that is gone after this line.
    ChestContents contents = ChestDraw(chest).Contents();
    for (ChestEntry& entry : contents)
        Collect(player, entry);

    // A negative slot means that the chest did not come from one.
    if (slot >= 0) {
        player.chestlist_data[slot].ChestID = -1;
        player.chestlist_data[slot].FinishTime = -1;
    }
    ClientUpdate(
        {"gold", "money", "xp", "units_data", "chestlist_data", "vicchest_no", "vicchest_winno", "vicchest_end_time"});
    return contents;
}
