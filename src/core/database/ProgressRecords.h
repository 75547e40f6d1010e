#pragma once

#include <string>

/// A difficulty curve: A + B * x^P, clamped.
struct DiffData {
    float Evaluate(float x) const;

    std::string Description;
    float ClampMin = 0, ClampMax = 0;
    float A = 0, B = 0, P = 0;
};

/// A battlefield, reached with trophies.
struct ArenaData {
    std::string Name;
    int MinTrophy = 0;
    int SprNo = 0;
};

/// A band of trophies on the leaderboard.
struct LeagueData {
    std::string Name;
    int Category = 0;
    int MinTrophy = 0;
    int PrizeMoney = 0;
};

/// A goal measured on the player's profile or tags.
struct QuestData {
    int CurrentValue() const;
    bool IsFinished() const { return CurrentValue() >= Value; }

    int Category = 0;
    int No = 0;
    int SprNo = 0;
    std::string Name, Description;
    std::string Variable; ///< "lvl", "arena", "fortress_level", a profile key or a tag
    int Value = 0;
    int Prize = 0;
    int XP = 0;
    int ReleaseVer = 0;
};

/// One weekly tournament. The static members are the rules that all of them share.
struct WeeklyTournamentData {
    static int LifeCount();
    static int UnOpenedChests();
    static int RemainingChests();

    static inline int MaxLifeCount = 0;
    static inline int LifeRegDur = 0; ///< seconds
    static inline int LifeRechargeCost = 0;
    static inline int ChestSteps = 0;
    static inline int MaxChestCount = 0;
    static inline int ChestUID = 0;
    static inline int TrophyWin = 0;
    static inline float MMscoreRange = 0;

    int TournamentId = 0;
    int ReleaseVersion = 0;
    std::string Title, Name, Description;
    std::string NameKey; ///< the name as the database writes it, the same in every language
    int TexNo = 0;
    std::string ExtraData; ///< the five battle rules below, as written
    int InitScore = 0;
    int MissionAddScore = 0;
    int BonusFrames = 0;
    bool AllBonus = false;
    int MultiplayerTime = 0;
};

/// A battle against the AI. Decks and levels are numbers joined by '-', or "default" for the player's own.
struct MissionData {
    int No = 0;
    std::string Name;
    int SceneNo = 0;
    float Diff = 0;
    std::string PlayerDeck, PlayerUnitUpgrades;
    /// The database text's key, the same in every language. Each screen shows it in the language of the day, fixed.
    std::string OppName;
    int AvatarNo = 0;
    std::string OppDeck, OppUnitUpgrades;
    int PrizeGold = 0;
    int ChestUID = 0;
    int OppCastleLevel = 0;
};

/// The card levels of an AI opponent in one band of trophies.
struct AIDiffData {
    int Trophy = 0;
    int CommonMinLevel = 0, CommonMaxLevel = 0;
    int RareMinLevel = 0, RareMaxLevel = 0;
    int EpicMinLevel = 0, EpicMaxLevel = 0;
};
