/*
 * Checks the loaded tables against each other, so that a missing row or a dangling id is reported
 * with its section's name. The small Need functions each test one condition and throw a
 * DatabaseError; the Check functions apply them to related tables. The first failure ends the run.
 * CheckCards comes first because it establishes that MaxCardLevel is at least 1, which the daily
 * challenge check relies on.
 */
#include "core/database/CrossChecks.h"

#include <span>

#include "core/database/CommonDB.h"
#include "core/database/DatabaseError.h"
#include "core/database/RowReader.h"
#include "core/database/StartingProfile.h"
#include "engine/base/Format.h"

namespace {

constexpr int kLastBattleChest = 4;
constexpr int kMinChestCards = 2;
constexpr int kMaxChestCards = 5;
constexpr int kDailyChallengeCards = 3;
constexpr std::string_view kPlayersOwn = "default";

// Row numbers start at 0, so the default asks for a table that is not empty, while a lastRow of 4
// asks for at least five rows.
template <class T>
void NeedRows(std::string_view section, const Table<T>& table, int lastRow = 0)
{
    if (!table.HasRow(lastRow))
        throw DatabaseError(section, Format("has no row {0}", lastRow));
}

// Ids double as row numbers: NeedChest and NeedCards look an id up with HasRow. A record with id 5
// in row 3 would make such a lookup find a different record, so it is refused.
template <class T>
void NeedIdsInRowOrder(std::string_view section, const Table<T>& table)
{
    for (int row = 0; row < table.Count(); ++row) {
        if (table[row].UID != row)
            throw DatabaseError(section, Format("has the id {0} in row {1}", table[row].UID, row));
    }
}

void NeedChest(std::string_view section, int id)
{
    if (!CommonDB::Chests.HasRow(id))
        throw DatabaseError(section, Format("names chest {0}, which is not there", id));
}

void NeedCards(std::string_view section, const Table<int>& deck)
{
    for (const int id : deck) {
        if (!CommonDB::AllUnits.HasRow(id))
            throw DatabaseError(section, Format("names card {0}, which is not there", id));
    }
}

// Turns the parser's invalid_argument into a DatabaseError, which adds the section to the message.
Table<int> Numbers(std::string_view section, std::string_view list)
{
    try {
        return RowReader::Numbers(list);
    } catch (const std::invalid_argument& error) {
        throw DatabaseError(section, Format("has a malformed list: {0}", error.what()));
    }
}

void NeedLevels(std::string_view section, std::string_view levels, int cards)
{
    if (Numbers(section, levels).Count() < cards)
        throw DatabaseError(section, Format("lists too few levels in '{0}'", levels));
}

// Each card needs a level, so a deck of 5 listed ids needs at least 5 levels; extra levels are
// accepted. The player's own deck is not known here, so it counts as a full deck of 8. Levels
// marked "default" are not checked.
void CheckSide(std::string_view section, std::string_view deck, std::string_view levels)
{
    int cards = CommonDB::kDeckSize;
    if (deck != kPlayersOwn) {
        const Table<int> ids = Numbers(section, deck);
        NeedCards(section, ids);
        cards = ids.Count();
    }
    if (levels != kPlayersOwn)
        NeedLevels(section, levels, cards);
}

void CheckScriptedMissions(std::string_view section, std::span<const MissionData> missions)
{
    for (const MissionData& mission : missions) {
        CheckSide(section, mission.PlayerDeck, mission.PlayerUnitUpgrades);
        CheckSide(section, mission.OppDeck, mission.OppUnitUpgrades);
        NeedChest(section, mission.ChestUID);
    }
}

void CheckDailyChallenges()
{
    // Needs one row for each card level, counted from 0: a MaxCardLevel of 13 asks for row 12.
    NeedRows("DailyChallenge", CommonDB::DailyChallenges, Consts::MaxCardLevel - 1);
    for (const MissionData& step : CommonDB::DailyChallenges) {
        NeedLevels("DailyChallenge", step.OppUnitUpgrades, kDailyChallengeCards);
        NeedChest("DailyChallenge", step.ChestUID);
    }
}

void CheckCards()
{
    NeedRows("Cards", CommonDB::AllUnits, CommonDB::CastleCardUID);
    if (CommonDB::AllUnits.Count() > CommonDB::kMaxCards)
        throw DatabaseError("Cards", Format("has more than {0} rows", CommonDB::kMaxCards));
    NeedIdsInRowOrder("Cards", CommonDB::AllUnits);
    // Tested before MaxCardLevel serves as a row number below. Card Levels must reach that row
    // itself, so a maximum of 13 takes 14 rows, counting row 0.
    if (Consts::MaxCardLevel < 1)
        throw DatabaseError("Game Consts", "allows no card level");
    NeedRows("Card Levels", CommonDB::CardLevels, Consts::MaxCardLevel);
    // The profile is parsed here just to check the cards in its deck.
    NeedCards("Default Client", StartingProfile::Parse(CommonDB::DefaultUserRow).Deck);
}

void CheckChests()
{
    NeedRows("Chests", CommonDB::Chests, kLastBattleChest);
    NeedIdsInRowOrder("Chests", CommonDB::Chests);
    for (const ChestData& chest : CommonDB::Chests) {
        if (chest.CardsCnt < kMinChestCards || chest.CardsCnt > kMaxChestCards)
            throw DatabaseError("Chests", Format("puts {0} cards in chest {1}", chest.CardsCnt, chest.UID));
    }

    NeedRows("Victory Chests", CommonDB::VicChests);
    for (const VicChestData& step : CommonDB::VicChests)
        NeedChest("Victory Chests", step.ChestUID);

    NeedRows("Spin Wheel", CommonDB::SpinWheels);
    for (const SpinWheelData& wheel : CommonDB::SpinWheels) {
        for (const int kind : wheel.WheelKind) {
            // The two negative kinds stand for money and gold; any other value is taken as a
            // chest's id and must exist.
            if (kind != SpinWheelData::kMoney && kind != SpinWheelData::kGold)
                NeedChest("Spin Wheel", kind);
        }
    }

    NeedChest("Weekly Tournament", WeeklyTournamentData::ChestUID);
    if (WeeklyTournamentData::ChestSteps < 1 || WeeklyTournamentData::LifeRegDur < 1)
        throw DatabaseError("Weekly Tournament", "needs at least one step for a chest and one second for a life");
}

} // namespace

void CrossCheckTables(std::string_view adSection)
{
    CheckCards();
    CheckChests();
    CheckScriptedMissions("Tutorial", {&CommonDB::TutorialMission, 1});
    CheckScriptedMissions("MainCampaign", CommonDB::MainCampaign);
    CheckDailyChallenges();
    NeedRows(adSection, CommonDB::AdConfigs);
    NeedRows("Tip Of The Day", CommonDB::TipOfTheDays);
    NeedRows("Arenas", CommonDB::Arenas);
    NeedRows("AI Difficulty", CommonDB::AIDiffLevels);
    NeedRows("WT AI Difficulty", CommonDB::WTAIDiffLevels);
}
