#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/ConstantRecords.h"
#include "core/database/DatabaseHost.h"
#include "core/database/EconomyRecords.h"
#include "core/database/Enumerations.h"
#include "core/database/ProgressRecords.h"
#include "core/database/ServiceRecords.h"
#include "core/database/Table.h"
#include "core/database/UnitData.h"
#include "engine/base/EnumNames.h"

/// The game's design data, read once from the database text, and the formulas over it.
class CommonDB {
public:
    using ADConfigData = ::ADConfigData;
    using ADSystemData = ::ADSystemData;
    using AIDiffData = ::AIDiffData;
    using ArenaData = ::ArenaData;
    using BattleDiffData = ::BattleDiffData;
    using BattleParams = ::BattleParams;
    using BuyMoneyData = ::BuyMoneyData;
    using CardLevelData = ::CardLevelData;
    using ChatTemplate = ::ChatTemplate;
    using ChestData = ::ChestData;
    using Consts = ::Consts;
    using DeepAnalytic = ::DeepAnalytic;
    using DiffData = ::DiffData;
    using ExperimentData = ::ExperimentData;
    using LeagueData = ::LeagueData;
    using MissionData = ::MissionData;
    using OurGameData = ::OurGameData;
    using QuestData = ::QuestData;
    using SaleData = ::SaleData;
    using SpinWheelData = ::SpinWheelData;
    using UIblock = ::UIblock;
    using UnitData = ::UnitData;
    using VicChestData = ::VicChestData;
    using WeeklyTournamentData = ::WeeklyTournamentData;

    struct SectionData {
        std::string Data;
        Table<std::string> Rows; ///< without the caption line
    };

    /// Replaces every table. False when this build is too old for the text; throws when the text is malformed.
    static bool LoadInfo(std::string_view text);
    static SectionData DBFindSection(const std::vector<std::string_view>& lines, std::string_view name);
    /// Empties the tables and disconnects the host.
    static void Reset();

    static const ADConfigData& ADConfig();
    /// T is int, float or bool.
    template <class T>
    static T Experiment(std::string_view experimentName, ExperimentData::VALUES column, T defaultValue);
    static bool ExperimentEnabled(std::string_view experimentName);
    template <class T>
    static T EnumFromString(std::string_view text, T defaultValue)
    {
        return ParseEnum<T>(text).value_or(defaultValue);
    }

    static int XPToLevel(int xp);
    static int LevelToXP(int level);
    static float LevelPercent(int xp);
    static int ScoreBand(int xp);
    static int LevelGoldPrize(int level);
    static int TrophyToArena(int trophy);
    static int TrophyToLeague(int trophy);
    static float LeaguePercent(int trophy);

    static int TimeToGold(int seconds);
    static float UnitProperty(int baseValue, int level);
    static int MissionMoney(int trophy);
    static int MissionTrophy(float trophyDiff);

    static int LevelToParts(int level);
    static int LevelToUpgradeCost(int level, Rarity rarity);
    static int LevelToUpgradeXP(int level);
    static int CardHurryGoldCost(int missingParts, Rarity rarity);
    static int CardUnlockGoldCost(int unlockArena, Rarity rarity);
    static int MoneyToGold(int money);
    static int GoldToMoney(int gold);
    static int MoneyToXP(int money);
    static float LevelADPrizeMltplyr(int level);

    /// Picks a card for an AI deck and adds it to the ids already found; kNoCard when none is left.
    static int FindOppRandomCard(std::vector<int>& alreadyFoundedCards, int arena, Rarity rarity,
                                 bool dailyChallengeCard);

    // These need the player, the language or the device, so they are linked from `core`, not `core_database`.
    static int FindRandomCard(std::vector<int>& alreadyFoundedCards, Rarity rarity);
    static void UpdateDailyChallenge();
    static std::string RandomClientName();
    static std::string TypeToStr(UnitType type);
    static std::string RarityToStr(Rarity rarity);
    static std::string RarityToStr(std::string_view rarity);
    static std::string MediaToStr(UnitMedia media);
    static std::string SpeedToStr(int speed);
    static std::string RangeToStr(int range);

    static constexpr int kNoCard = -2;
    static constexpr int kMaxCards = 100;
    static constexpr int kDeckSize = 8;
    static constexpr int CastleCardUID = 59;
    static constexpr int SoldierRifleUID = 0;
    static constexpr int SoldierRocketUID = 1;
    static constexpr int DailyChestUid = 2;
    static constexpr int GoldPerCommonPart = 1;
    static constexpr int GoldPerRarePart = 2;
    static constexpr int GoldPerEpicPart = 3;
    static constexpr int GoldPerLegendaryPart = 5;
    static constexpr int FramePerSec = 40;
    static constexpr std::chrono::year_month_day BeginingOfTime = std::chrono::year(2016) / 1 / 1;
    /// Names inside the application's data folder.
    static constexpr std::string_view FailSafeDBPath = "commondb.dat";
    static constexpr std::string_view LocalDicPath = "Dic{0}.txt";

    static DatabaseHost Host;
    static inline std::string CountryCode;
    static inline int ADCountryTier = 0;

    static inline std::string GameName, BundleID;
    static inline int MinVersion = 0, RecomandedVersion = 0, ReleaseVersion = 0;
    static inline bool ForceBot = false;
    static inline std::string OneSignalId;
    static Table<std::string> OneSignalTags;
    static inline float InitADMltplyrPerLevel = 1, ChangeADMltplyrPerLevel = 1;
    static inline std::string DefaultUserRow;
    static Table<std::string> TipOfTheDays;
    static Table<std::string> Kills; ///< text keys; slot k is for k + 2 kills

    static Table<ExperimentData> Experiments;
    static Table<DeepAnalytic> DeepAnalytics;
    static Table<ADConfigData> AdConfigs;
    static Table<ADSystemData> AdSystemKeys;
    static Table<SpinWheelData> SpinWheels;
    static Table<DiffData> Diffs; ///< indexed by Diff
    static Table<OurGameData> OurGames;
    static Table<ChatTemplate> ChatTemplates;
    static Table<BuyMoneyData> ExGold2MoneyItems;
    static Table<ChestData> Chests;
    static Table<VicChestData> VicChests;
    static Table<LeagueData> Leagues;
    static Table<QuestData> Quests;
    static Table<WeeklyTournamentData> WeeklyTournaments;
    static MissionData TutorialMission;
    static Table<MissionData> MainCampaign, DailyChallenges;
    static Table<UnitData> AllUnits;
    static Table<UnitData> CommonUnits, RareUnits, EpicUnits, LegendaryUnits;
    static Table<ArenaData> Arenas;
    static Table<AIDiffData> AIDiffLevels, WTAIDiffLevels;
    static Table<CardLevelData> CardLevels;

private:
    /// Draws among the released cards of a rarity, up to an arena, that are not drawn yet; each has so many tickets.
    static int DrawCard(std::vector<int>& drawn, int arena, Rarity rarity,
                        const std::function<int(const UnitData&)>& tickets);
};
