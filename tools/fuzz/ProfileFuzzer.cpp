// A profile is refused, or else it comes back the same from being saved. The input also stands for the changes that a
// server holds for a player, and for each of the profile's lists.
#include <string>

#include "core/database/CommonDB.h"
#include "core/profile/GameClient.h"
#include "engine/storage/Files.h"
#include "fuzz/Fuzz.h"
#include "link/account/ProfileChanges.h"

namespace {

const GameClient& NewPlayer()
{
    static const GameClient player = [] {
        CommonDB::LoadInfo(ReadFile("data/database.txt").value());
        return GameClient();
    }();
    return player;
}

std::string SavedAndRead(const std::string& json)
{
    return ProfileChanges::WithDocument(NewPlayer(), Document::FromJson(json)).MongoClient.ToJson();
}

void Try(auto change)
{
    GameClient player = NewPlayer();
    if (!Accepts([&] { player = change(player); }))
        return;

    // The first save may change it: an entry that is not owned reads back as a new player's.
    const std::string saved = SavedAndRead(player.MongoClient.ToJson());
    Demand(SavedAndRead(saved) == saved, "a saved profile reads back the same");
    CommonDB::LevelPercent(player.xp);
    CommonDB::LeaguePercent(player.trophy);
    for (const UnitData& card : CommonDB::AllUnits)
        CommonDB::LevelToUpgradeCost(player.units_data[card.UID].Level, card.Rarity);
}

} // namespace

void Fuzz(std::string_view input)
{
    Try([input](const GameClient& player) { return ProfileChanges::WithDocument(player, Document::FromJson(input)); });
    Try([input](const GameClient& player) { return ProfileChanges::WithHeldChanges(player, input, input); });
    for (const char* list : {"units_data", "chestlist_data", "deck_data"}) {
        Document document;
        document.Set(list, std::string(input));
        Try([&document](const GameClient& player) { return ProfileChanges::WithDocument(player, document); });
    }
}
