#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/database/Table.h"
#include "core/profile/GameClientAsset.h"
#include "core/storage/Document.h"
#include "engine/base/Math.h"

/// A player's profile: typed fields for the game, mirrored in a document for the device and the server.
class GameClient {
public:
    using ClientUnit = ::ClientUnit;
    using ClientChest = ::ClientChest;
    using ClientDeckCard = ::ClientDeckCard;

    static constexpr int UnitsCnt = 100;
    static constexpr int ChestListCnt = 3;
    static constexpr int DeckCnt = 8;
    /// Keys that a push of the whole profile leaves out.
    static constexpr std::array<std::string_view, 1> dontSaveImplicitly = {""};

    /// False makes a new player from the loaded database; true makes a blank profile.
    explicit GameClient(bool isDefaultClient = false);

    /// Fields to mirror.
    void UpdateMongoClient();
    /// Mirror to fields. Throws, leaving the fields as they were, when a list entry is malformed.
    void UpdateLocalClient();
    void SaveToPrefs();
    /// Never throws: a damaged profile gives way to its last good copy, or else to a new player with no client id.
    void LoadFromPrefs();

    int level() const;
    bool IsDefaultName() const;
    glm::ivec3 Vector3Column(std::string_view key, glm::ivec3 fallback) const;

    /// The server's id for this player; "-" while there is none.
    static std::string MainId();
    static void SetMainId(std::string_view id);
    static bool HasStoredId();
    /// The next launch registers the kept profile as a new player.
    static void DeleteStoredId();

    static std::string IdToInv(std::string_view id);
    static std::string InvToId(std::string_view code, bool& ok);
    static std::string IdToRes(std::string_view id);
    static std::string ResToId(std::string_view code, bool& ok);

    template <class Entry>
    static std::string SerializeData(const std::vector<Entry>& entries)
    {
        std::string text;
        for (const Entry& entry : entries)
            text += entry.Serialize() + ';';
        return text;
    }

    /// Reads a list's compact text into `entries`. Entry is one of the three entry classes.
    template <class Entry>
    static void DeserializeText(Table<Entry>& entries, std::string_view text, const Table<Entry>& defaults);

    static const GameClient& DefaultClient();
    /// Forgets the cached id and the default profile.
    static void Reset();

    std::string name;
    int avatar_no = 0;
    std::string guildId = "none";
    std::string notif_id;
    int xp = 0;
    int trophy = 0;
    int money = 0;
    int gold = 0;
    std::string quests;
    float ai_diff = 0;
    int inv_cnt = 0;
    bool inv_redeem = false;
    std::string gift_code;
    int dailysale_end_time = 0;
    int chest_end_time = 0;
    int daily_day = 0;
    int vicchest_no = 0, vicchest_winno = 0, vicchest_end_time = 0;
    int dc_winno = 0, dc_loseno = 0, dc_chest = 0, dc_end_time = 0;
    int wt_trophy = 0, wt_life_time = 0, wt_chest_steps = 0, wt_chest_opened = 0;
    int mc_winno = 0, mc_prize = 0, mc_end_time = 0;
    Table<ClientUnit> units_data = Table<ClientUnit>(UnitsCnt); ///< by card id
    Table<ClientChest> chestlist_data = Table<ClientChest>(ChestListCnt);
    Table<ClientDeckCard> deck_data = Table<ClientDeckCard>(DeckCnt);

    Document MongoClient;

private:
    static GameClient CreateDefaultClient();

    template <class Entry>
    void DeserializeData(Table<Entry>& entries, std::string_view key, const Table<Entry>& defaults) const;
};
