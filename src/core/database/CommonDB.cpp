/*
 * Turns the database text into the static tables that the game reads. LoadInfo splits the text
 * into lines, and each Section finds its rows by name and passes them to a record reader, so that
 * a fault names its section and row. Game Info and the version check come first, then
 * configuration, menus and battles, and the cross-checks last, when every table is filled. The
 * Host must be connected beforehand, since loading calls it for the version, translations and
 * tracing.
 */
#include "core/database/CommonDB.h"

#include <algorithm>
#include <optional>

#include "core/database/CrossChecks.h"
#include "core/database/DatabaseError.h"
#include "core/database/ParseAs.h"
#include "core/database/RecordReaders.h"
#include "core/database/StartingProfile.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

DatabaseHost CommonDB::Host;
Table<std::string> CommonDB::OneSignalTags;
Table<std::string> CommonDB::TipOfTheDays;
Table<std::string> CommonDB::Kills = Table<std::string>(10);
Table<ExperimentData> CommonDB::Experiments;
Table<DeepAnalytic> CommonDB::DeepAnalytics;
Table<ADConfigData> CommonDB::AdConfigs;
Table<ADSystemData> CommonDB::AdSystemKeys;
Table<SpinWheelData> CommonDB::SpinWheels;
Table<DiffData> CommonDB::Diffs;
Table<OurGameData> CommonDB::OurGames;
Table<ChatTemplate> CommonDB::ChatTemplates;
Table<BuyMoneyData> CommonDB::ExGold2MoneyItems;
Table<ChestData> CommonDB::Chests;
Table<VicChestData> CommonDB::VicChests;
Table<LeagueData> CommonDB::Leagues;
Table<QuestData> CommonDB::Quests;
Table<WeeklyTournamentData> CommonDB::WeeklyTournaments;
MissionData CommonDB::TutorialMission;
Table<MissionData> CommonDB::MainCampaign, CommonDB::DailyChallenges;
Table<UnitData> CommonDB::AllUnits;
Table<UnitData> CommonDB::CommonUnits, CommonDB::RareUnits, CommonDB::EpicUnits, CommonDB::LegendaryUnits;
Table<ArenaData> CommonDB::Arenas;
Table<AIDiffData> CommonDB::AIDiffLevels, CommonDB::WTAIDiffLevels;
Table<CardLevelData> CommonDB::CardLevels;

namespace {

using Lines = std::vector<std::string_view>;

// The lines are views into the text, which has to outlive them. The piece after the last line
// break counts as a line even when empty: "a\n" gives "a" and "", and an empty text gives one
// empty line.
Lines SplitLines(std::string_view text)
{
    Lines lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string NewerVersion(std::string_view label)
{
    return std::string(label) + ": Newer Version on Server";
}

/// The rows of one section, read so that any fault is reported with the section and the row.
class Section {
public:
    // Takes its own copy of the rows, but only a view of the name, which must outlive the section.
    // A missing section throws from here.
    Section(const Lines& lines, std::string_view name) : _name(name), _rows(CommonDB::DBFindSection(lines, name).Rows)
    {
    }

    const Table<std::string>& Rows() const { return _rows; }

    /// Logs `surplus` when the reader leaves cells over.
    void ReadFirst(const auto& read, std::string_view surplus = "") const { ReadRow(0, read, surplus); }

    // Reads from firstRow to the end, which lets a section open with a row of another layout. A
    // section without rows gives an empty table, whereas ReadFirst throws.
    template <class Record>
    Table<Record> ReadTable(Record (*read)(RowReader&), std::string_view label, int firstRow = 0) const
    {
        const std::string surplus = NewerVersion(label);
        Table<Record> records;
        for (int index = firstRow; index < _rows.Count(); ++index)
            ReadRow(
                index, [&](RowReader& row) { records.push_back(read(row)); }, surplus);
        return records;
    }

private:
    void ReadRow(int index, const auto& read, std::string_view surplus) const
    {
        // Concerns ReadFirst, which asks for row 0 without looking at the count.
        if (!_rows.HasRow(index))
            throw DatabaseError(_name, "has no data row");
        RowReader row(_rows[index]);
        try {
            read(row);
        } catch (const std::logic_error& error) {
            throw DatabaseError(_name, Format("row {0}: {1}", index, error.what()));
        }
        // Extra cells at the end of a row are no error: a text written for a newer game may have
        // added columns, and this one reads those it knows.
        if (row.Remaining() > 0 && !surplus.empty())
            Log::Info(surplus);
    }

    std::string_view _name;
    Table<std::string> _rows;
};

void LoadConfiguration(const Lines& lines, std::string_view adSection)
{
    Section(lines, "Game Consts").ReadFirst(ReadConsts, NewerVersion("Load Constant"));
    Section(lines, "Battle Params").ReadFirst(ReadBattleParams, NewerVersion("Load LoadMissionParams"));
    CommonDB::Experiments = Section(lines, "Experiments").ReadTable(ReadExperiment, "ExperimentData");
    CommonDB::DeepAnalytics = Section(lines, "Deep Analytics").ReadTable(ReadDeepAnalytic, "DeepAnalytic");
    Section(lines, "OneSignal").ReadFirst(ReadPushService, NewerVersion("LoadPushNotif"));
    CommonDB::AdConfigs = Section(lines, adSection).ReadTable(ReadAdConfig, "Video AD");
    CommonDB::AdSystemKeys = Section(lines, "AD System Keys").ReadTable(ReadAdKeys, "ADSystemData");
    CommonDB::SpinWheels = Section(lines, "Spin Wheel").ReadTable(ReadSpinWheel, "SpinWheelData");

    const Section defaultClient(lines, "Default Client");
    // Parses the row only to find faults now, while they can still be reported with their section,
    // and drops the result. The row itself is kept as text.
    defaultClient.ReadFirst([&](RowReader&) { StartingProfile::Parse(defaultClient.Rows()[0]); });
    CommonDB::DefaultUserRow = defaultClient.Rows()[0];

    CommonDB::Diffs = Section(lines, "Difficulty").ReadTable(ReadCurve, "DiffData");
    // Each member of Diff needs a row; further rows are accepted.
    if (CommonDB::Diffs.size() < EnumMembers<Diff>().size())
        throw DatabaseError("Difficulty data mismatch");
    Section(lines, "Battle Diff").ReadFirst(ReadBattleDiff, "Load BattleDiffData Problem");
}

void LoadMenus(const Lines& lines)
{
    CommonDB::OurGames = Section(lines, "Our Games").ReadTable(ReadOurGame, "OurGameData");
    CommonDB::TipOfTheDays = Section(lines, "Tip Of The Day").Rows();
    // Tips are translated once, while loading, so the dictionary has to be ready by then.
    for (std::string& tip : CommonDB::TipOfTheDays)
        tip = CommonDB::Host.Translate(tip);
    CommonDB::ChatTemplates = Section(lines, "Chat Templates").ReadTable(ReadChatTemplate, "ChatTemplate");
    CommonDB::ExGold2MoneyItems = Section(lines, "Money").ReadTable(ReadExchange, "BuyMoneyData");

    CommonDB::Chests = Section(lines, "Chests").ReadTable(ReadChest, "Chest Data");
    CommonDB::VicChests = Section(lines, "Victory Chests").ReadTable(ReadVictoryChest, "VicChestData");
    // Starts from 0 so that loading again does not add to the earlier total. Steps of 3, 4 and 5
    // victories give 12.
    VicChestData::MaxVictoryCount = 0;
    for (const VicChestData& step : CommonDB::VicChests)
        VicChestData::MaxVictoryCount += step.VictoryCount;

    Section(lines, "Sale").ReadFirst(ReadSale, "Load Sale Data Problem");
    Section(lines, "Kills").ReadFirst(ReadKills);
    CommonDB::Leagues = Section(lines, "Leagues").ReadTable(ReadLeague, "LeagueData");
    CommonDB::Quests = Section(lines, "Quests").ReadTable(ReadQuest, "QuestData");
    Section(lines, "UI Blocking").ReadFirst(ReadUiBlocking, "Load UIblock Problem");
}

// Returns copies in the order of AllUnits, which must be loaded first. A later change to a card in
// AllUnits does not show in the lists by rarity.
Table<UnitData> CardsOf(Rarity rarity)
{
    Table<UnitData> cards;
    for (const UnitData& card : CommonDB::AllUnits) {
        if (card.Rarity == rarity)
            cards.push_back(card);
    }
    return cards;
}

void LoadBattles(const Lines& lines)
{
    const Section tournaments(lines, "Weekly Tournament");
    // Row 0 holds the rules that all tournaments share, and the tournaments themselves start at
    // row 1.
    tournaments.ReadFirst(ReadTournamentRules);
    CommonDB::WeeklyTournaments = tournaments.ReadTable(ReadTournament, "WeeklyTournamentData", 1);

    const auto readTutorial = [](RowReader& row) { CommonDB::TutorialMission = ReadMission(row); };
    Section(lines, "Tutorial").ReadFirst(readTutorial, NewerVersion("MissionData"));
    CommonDB::MainCampaign = Section(lines, "MainCampaign").ReadTable(ReadMission, "MissionData");
    CommonDB::DailyChallenges = Section(lines, "DailyChallenge").ReadTable(ReadMission, "MissionData");

    CommonDB::AllUnits = Section(lines, "Cards").ReadTable(ReadCard, "Unit Data");
    CommonDB::CommonUnits = CardsOf(Rarity::Common);
    CommonDB::RareUnits = CardsOf(Rarity::Rare);
    CommonDB::EpicUnits = CardsOf(Rarity::Epic);
    CommonDB::LegendaryUnits = CardsOf(Rarity::Legendary);

    CommonDB::Arenas = Section(lines, "Arenas").ReadTable(ReadArena, "Arenas");
    CommonDB::AIDiffLevels = Section(lines, "AI Difficulty").ReadTable(ReadAIDifficulty, "AI DIFF");
    CommonDB::WTAIDiffLevels = Section(lines, "WT AI Difficulty").ReadTable(ReadAIDifficulty, "AI DIFF");
    CommonDB::CardLevels = Section(lines, "Card Levels").ReadTable(ReadCardLevel, "Card Levels");
}

// Empty when there is no experiment of that name, and equally when its cell is blank. The view
// points into the Experiments table and ends with it.
std::string_view ExperimentText(std::string_view name, ExperimentData::VALUES column)
{
    // The column's number is the index here, so this order has to match that of VALUES. A number
    // past the end throws.
    constexpr std::array kColumns{&ExperimentData::Enabled, &ExperimentData::Value1, &ExperimentData::Value2,
                                  &ExperimentData::Value3};
    const auto experiment = std::ranges::find(CommonDB::Experiments, name, &ExperimentData::Name);
    if (experiment == CommonDB::Experiments.end())
        return {};
    return (*experiment).*kColumns.at(static_cast<std::size_t>(column));
}

} // namespace

// Returns false when the game is too old, with the later sections unread: at a MinVersion of 12,
// version 11 must upgrade and 12 goes on. Tables are replaced one after another, so an exception
// midway leaves those before it already new.
bool CommonDB::LoadInfo(std::string_view text)
{
    const Lines lines = SplitLines(text);
    Section(lines, "Game Info").ReadFirst(ReadGameInfo, NewerVersion("LoadGameInfo"));
    if (Host.GameVersion() < MinVersion) {
        Host.DemandUpgrade();
        return false;
    }

    // A game newer than the released one gets its own ad settings: with a ReleaseVersion of 20,
    // version 21 reads "AD Config B4 Release" and version 20 "AD Config".
    const std::string_view adSection = ReleaseVersion < Host.GameVersion() ? "AD Config B4 Release" : "AD Config";
    LoadConfiguration(lines, adSection);
    LoadMenus(lines);
    LoadBattles(lines);
    CrossCheckTables(adSection);
    return true;
}

// The heading line must equal "#" plus the name exactly, and the first match wins. The body runs
// to the next line that starts with "#", without its empty lines.
CommonDB::SectionData CommonDB::DBFindSection(const std::vector<std::string_view>& lines, std::string_view name)
{
    auto line = std::ranges::find(lines, "#" + std::string(name));
    if (line == lines.end())
        throw DatabaseError(name, "Not Founded!");
    Host.Trace("Section Entered : " + std::string(name));

    std::string body;
    for (++line; line != lines.end() && !line->starts_with('#'); ++line) {
        if (!line->empty())
            body.append(*line).push_back('\n');
    }

    SectionData section{std::string(Trim(body)), {}};
    const Lines rows = SplitLines(section.Data);
    // Row 0 of the body names the columns, so it stays in Data but not in Rows: a body of "head",
    // "x" and "y" gives the rows "x" and "y".
    for (std::size_t row = 1; row < rows.size(); ++row)
        section.Rows.emplace_back(Trim(rows[row]));
    return section;
}

void CommonDB::Reset()
{
    // Assigns each argument a fresh value of its own type, which lets one call take numbers, texts
    // and tables together.
    const auto clear = [](auto&... values) { ((values = std::remove_reference_t<decltype(values)>()), ...); };
    // Host is among these, so the callbacks have to be connected again before the next load.
    clear(Host, CountryCode, ADCountryTier, MinVersion, RecomandedVersion, ReleaseVersion, ForceBot, DefaultUserRow);
    clear(TipOfTheDays, Experiments, DeepAnalytics, AdConfigs, AdSystemKeys, SpinWheels, Diffs, OurGames,
          ChatTemplates);
    clear(ExGold2MoneyItems, Chests, VicChests, Leagues, Quests, WeeklyTournaments, MainCampaign, DailyChallenges);
    clear(AllUnits, CommonUnits, RareUnits, EpicUnits, LegendaryUnits, Arenas, AIDiffLevels, WTAIDiffLevels,
          CardLevels);
}

// A country tier without a row of its own uses the first row, so the table must not be empty. If a
// tier has several rows, the first counts.
const ADConfigData& CommonDB::ADConfig()
{
    const auto ownTier = std::ranges::find(AdConfigs, ADCountryTier, &ADConfigData::CountryTier);
    return ownTier != AdConfigs.end() ? *ownTier : AdConfigs[0];
}

// Falls back to the default when the experiment is missing, its cell is blank or its text does not
// read as T. The trace tells the last case from the first two, which both arrive as empty text.
template <class T>
T CommonDB::Experiment(std::string_view experimentName, ExperimentData::VALUES column, T defaultValue)
{
    const std::string_view text = ExperimentText(experimentName, column);
    if (const std::optional<T> value = ParseAs<T>(text))
        return *value;
    Host.Trace(Format(text.empty() ? "Unknown Experiment Value: {0} {1}, defValue Used Instead"
                                   : "Unable To Parse Value: {0} {1}, defValue Used Instead",
                      experimentName, EnumName(column)));
    return defaultValue;
}

// Other sources can use the template only with these three types, since its body is here.
template int CommonDB::Experiment(std::string_view, ExperimentData::VALUES, int);
template float CommonDB::Experiment(std::string_view, ExperimentData::VALUES, float);
template bool CommonDB::Experiment(std::string_view, ExperimentData::VALUES, bool);

// An experiment that is missing or cannot be read counts as disabled.
bool CommonDB::ExperimentEnabled(std::string_view experimentName)
{
    return Experiment(experimentName, ExperimentData::VALUES::Enabled, false);
}
