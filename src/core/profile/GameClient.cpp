/*
 * Holds a player's profile in two forms, typed members and the document MongoClient, and moves it
 * between them and the enciphered store. UpdateMongoClient writes members to the document.
 * UpdateLocalClient rebuilds the members from it, filling gaps from the default client and
 * limiting the numbers. Saving goes through the first and loading through the second. The player's
 * id is stored apart from the profile, with a copy in memory shared by all clients. CommonDB has
 * to be loaded before the first client is made, because the defaults come from it.
 */
#include "core/profile/GameClient.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/database/ParseAs.h"
#include "core/database/RowReader.h"
#include "core/database/StartingProfile.h"
#include "core/device/AndroidPlugin.h"
#include "core/language/GameDic.h"
#include "core/storage/EncipheredEntry.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr int kAvatarCount = 15;
/// Far beyond what play can reach, with room left in an int.
constexpr int kMostOfAnything = 100'000'000, kLatestTime = 2'000'000'000;
/// As far as the rank insignia go.
constexpr int kHighestCardLevel = 20;
constexpr int kTutorialParts = 4;
constexpr std::size_t kNameDigits = 4;
// Marks that no id is held. While mainId has this value, each MainId call tries the store again.
constexpr std::string_view kNoId = "-";
constexpr EncipheredEntry kStoredProfile("ClientData");
constexpr EncipheredEntry kStoredId("ClientId");

struct Field {
    std::string_view key;
    // The type of the member pointer also selects how the text is parsed, so a new field needs
    // only a line in the table below.
    std::variant<std::string GameClient::*, int GameClient::*, float GameClient::*, bool GameClient::*> member;
};

/// In the order they are written; the three lists follow them.
constexpr Field kFields[] = {
    {"name", &GameClient::name},
    {"avatar_no", &GameClient::avatar_no},
    {"guildId", &GameClient::guildId},
    {"notif_id", &GameClient::notif_id},
    {"xp", &GameClient::xp},
    {"trophy", &GameClient::trophy},
    {"money", &GameClient::money},
    {"gold", &GameClient::gold},
    {"quests", &GameClient::quests},
    {"ai_diff", &GameClient::ai_diff},
    {"inv_cnt", &GameClient::inv_cnt},
    {"inv_redeem", &GameClient::inv_redeem},
    {"gift_code", &GameClient::gift_code},
    {"dailysale_end_time", &GameClient::dailysale_end_time},
    {"chest_end_time", &GameClient::chest_end_time},
    {"daily_day", &GameClient::daily_day},
    {"vicchest_no", &GameClient::vicchest_no},
    {"vicchest_winno", &GameClient::vicchest_winno},
    {"vicchest_end_time", &GameClient::vicchest_end_time},
    {"dc_winno", &GameClient::dc_winno},
    {"dc_loseno", &GameClient::dc_loseno},
    {"dc_chest", &GameClient::dc_chest},
    {"dc_end_time", &GameClient::dc_end_time},
    {"wt_trophy", &GameClient::wt_trophy},
    {"wt_life_time", &GameClient::wt_life_time},
    {"wt_chest_steps", &GameClient::wt_chest_steps},
    {"wt_chest_opened", &GameClient::wt_chest_opened},
    {"mc_winno", &GameClient::mc_winno},
    {"mc_prize", &GameClient::mc_prize},
    {"mc_end_time", &GameClient::mc_end_time},
};

std::string mainId(kNoId);
// Built on first use and then kept, so later changes to CommonDB show only after Reset.
std::optional<GameClient> defaultClient;

/// False when the document has no readable value for the field.
template <class T>
bool ReadField(const Document& document, std::string_view key, T& field)
{
    // On failure the field keeps its value, which in UpdateLocalClient is the default.
    const std::optional<T> value = document.Has(key) ? ParseAs<T>(document.Text(key)) : std::nullopt;
    if (value)
        field = *value;
    return value.has_value();
}

/// A profile may come from another device, and its numbers are used as indices and added to without a second look.
void KeepInRange(GameClient& client)
{
    const auto limit = [](int least, int most, auto&... numbers) {
        ((numbers = std::clamp(numbers, least, most)), ...);
    };
    limit(0, kAvatarCount - 1, client.avatar_no);
    limit(0, kMostOfAnything, client.xp, client.money, client.gold, client.inv_cnt, client.daily_day,
          client.vicchest_no, client.vicchest_winno, client.dc_winno, client.dc_loseno, client.dc_chest,
          client.wt_chest_steps, client.wt_chest_opened, client.mc_winno, client.mc_prize);
    // Trophies may be negative, unlike the counts above.
    limit(-kMostOfAnything, kMostOfAnything, client.trophy, client.wt_trophy);
    limit(0, kLatestTime, client.dailysale_end_time, client.chest_end_time, client.vicchest_end_time,
          client.dc_end_time, client.wt_life_time, client.mc_end_time);
    for (ClientChest& chest : client.chestlist_data)
        limit(-1, kLatestTime, chest.FinishTime);
    for (ClientUnit& unit : client.units_data) {
        limit(0, kMostOfAnything, unit.Parts);
        limit(0, kHighestCardLevel, unit.Level);
    }
}

/// The server's copy may be the only one left, so the new profile must never be pushed under the old id.
void StartAsNewPlayer()
{
    kStoredId.SetAside();
    // The copy in memory has to go as well, or MainId would still answer with the old id.
    mainId = kNoId;
    ZolmarAnalytics::StartAfresh();
    AndroidPlugin::ShowAlert(GameDic::WrittenDb("lost_data_title"), GameDic::WrittenDb("lost_profile"),
                             {GameDic::Written(Dic::sys_ok)}, false, {});
}

} // namespace

GameClient::GameClient(bool isDefaultClient)
{
    // Stops an endless recursion: UpdateLocalClient asks for DefaultClient, which builds its
    // client through this constructor.
    if (isDefaultClient)
        return;
    // With an empty document this gives the defaults plus a random name and avatar. The next call
    // records them in the document, so they are not drawn again.
    UpdateLocalClient();
    UpdateMongoClient();
}

// The document ends up with every field of the table, and each of the three lists as a single
// text.
void GameClient::UpdateMongoClient()
{
    for (const Field& field : kFields)
        std::visit([&](auto member) { MongoClient.Set(field.key, this->*member); }, field.member);
    MongoClient.Set("units_data", SerializeData(units_data));
    MongoClient.Set("chestlist_data", SerializeData(chestlist_data));
    MongoClient.Set("deck_data", SerializeData(deck_data));
}

void GameClient::UpdateLocalClient()
{
    // Starts from the defaults, not from this object, so a member changed since the last
    // UpdateMongoClient is lost. Working on a separate client also leaves this one whole if a read
    // throws.
    GameClient read = DefaultClient();
    DeserializeData(read.units_data, "units_data", DefaultClient().units_data);
    DeserializeData(read.chestlist_data, "chestlist_data", DefaultClient().chestlist_data);
    DeserializeData(read.deck_data, "deck_data", DefaultClient().deck_data);

    for (const Field& field : kFields) {
        const auto readInto = [&](auto member) { return ReadField(MongoClient, field.key, read.*member); };
        if (std::visit(readInto, field.member))
            continue;
        // These two get a random value when missing; other fields keep the default.
        if (field.key == "name")
            read.name = CommonDB::RandomClientName();
        else if (field.key == "avatar_no")
            read.avatar_no = Random::Range(0, kAvatarCount);
    }
    KeepInRange(read);
    // Has to come before the assignment, which would otherwise replace this object's document with
    // the default client's.
    read.MongoClient = std::move(MongoClient);
    *this = std::move(read);
}

void GameClient::SaveToPrefs()
{
    UpdateMongoClient();
    kStoredProfile.Save(MongoClient.ToJson());
}

void GameClient::LoadFromPrefs()
{
    // Works on a copy, so a stored text that fails halfway leaves this object untouched. The
    // stored values are laid over the present document, and keys they lack keep their present
    // value.
    const EncipheredEntry::Outcome outcome = kStoredProfile.Load([this](const std::string& json) {
        GameClient loaded = *this;
        loaded.MongoClient.Update(Document::FromJson(json));
        loaded.UpdateLocalClient();
        *this = std::move(loaded);
    });
    if (outcome == EncipheredEntry::Outcome::Loaded)
        return;

    // Either the profile entry alone or the whole preferences file may be lost. A first run with
    // nothing stored skips this and just saves the starting profile.
    if (outcome == EncipheredEntry::Outcome::Lost || Preferences::ConditionAtOpen() == Preferences::Condition::Lost)
        StartAsNewPlayer();
    SaveToPrefs();
    // Reads back what was just saved, so the members pass through the same limits as a loaded
    // profile.
    UpdateLocalClient();
}

int GameClient::level() const
{
    return CommonDB::XPToLevel(xp);
}

bool GameClient::IsDefaultName() const
{
    // DefaultClient's name is a dictionary key, translated here. If it reads "Player", then
    // "Player 0042" is a default name and "Player 42" is not. A name made in another language does
    // not match.
    const std::string start = GameDic::WrittenDb(DefaultClient().name) + ' ';
    return name.starts_with(start) && name.size() == start.size() + kNameDigits &&
           name.find_first_not_of("0123456789", start.size()) == std::string::npos;
}

glm::ivec3 GameClient::Vector3Column(std::string_view key, glm::ivec3 fallback) const
{
    if (!MongoClient.Has(key))
        return fallback;
    RowReader numbers(ReplaceAll(ReplaceAll(MongoClient.Text(key), "(", ""), ")", ""));
    // The braces matter: they fix the order of the three reads from left to right, which
    // parentheses would not. "(3,5,7)" gives 3, 5 and 7.
    return glm::ivec3{numbers.Int(), numbers.Int(), numbers.Int()};
}

std::string GameClient::MainId()
{
    if (mainId == kNoId)
        kStoredId.Load([](const std::string& id) { mainId = id; });
    return mainId;
}

void GameClient::SetMainId(std::string_view id)
{
    mainId = id;
    kStoredId.Save(id);
    Preferences::Flush();
}

bool GameClient::HasStoredId()
{
    // Both checks are needed, since the copy in memory outlives DeleteStoredId.
    return MainId() != kNoId && kStoredId.Exists();
}

void GameClient::DeleteStoredId()
{
    // Only the stored entry goes; MainId keeps returning the id held in memory.
    kStoredId.Delete();
}

template <class Entry>
void GameClient::DeserializeText(Table<Entry>& entries, std::string_view text, const Table<Entry>& defaults)
{
    std::vector<std::string> parts = Split(text, ';');
    // The number of slots is fixed by the table: for three slots "a;b" is read as "a", "b" and "",
    // and surplus parts are dropped. The defaults need at least as many slots.
    parts.resize(entries.size());
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        entries[slot].DeSerialize(parts[slot], defaults[slot]);
}

// The template's body is visible only here, so other sources can link just these instantiations. A
// further entry type needs its own line.
template void GameClient::DeserializeText(Table<ClientUnit>&, std::string_view, const Table<ClientUnit>&);
template void GameClient::DeserializeText(Table<ClientChest>&, std::string_view, const Table<ClientChest>&);
template void GameClient::DeserializeText(Table<ClientDeckCard>&, std::string_view, const Table<ClientDeckCard>&);

template <class Entry>
void GameClient::DeserializeData(Table<Entry>& entries, std::string_view key, const Table<Entry>& defaults) const
{
    DeserializeText(entries, MongoClient.Has(key) ? MongoClient.Text(key) : "", defaults);
}

const GameClient& GameClient::DefaultClient()
{
    if (!defaultClient)
        defaultClient = CreateDefaultClient();
    return *defaultClient;
}

void GameClient::Reset()
{
    mainId = kNoId;
    defaultClient.reset();
}

GameClient GameClient::CreateDefaultClient()
{
    const StartingProfile start = StartingProfile::Parse(CommonDB::DefaultUserRow);
    GameClient client(true);
    client.name = start.NameKey;
    client.trophy = start.Trophy;
    client.money = start.Money;
    client.gold = start.Gold;
    client.ai_diff = start.AIDiff;

    // The castle card starts at level 1 whatever its UnlockArena.
    client.units_data[CommonDB::CastleCardUID].Level = 1;
    for (const UnitData& card : CommonDB::AllUnits) {
        if (card.UnlockArena == 0)
            client.units_data[card.UID].Level = 1;
    }
    client.units_data[CommonDB::SoldierRifleUID].Parts = kTutorialParts;
    // The table needs a slot for each card of the starting deck; slots beyond it keep their
    // initial card.
    for (int slot = 0; slot < start.Deck.Count(); ++slot)
        client.deck_data[slot].CardID = start.Deck[slot];
    return client;
}
