#pragma once

/// The full screens. Exactly one is current.
enum class SECTION {
    None,
    SplashScreen,
    Home,
    Cards,
    SelectMission,
    LoadMission,
    MissionStarting,
    MissionAction,
    MissionEnding,
    Pause,
    OnlineSearch,
    Arenas,
    Guilds,
    HQ,
    DailyChallenge,
    Campaign,
    MissionStartingTutorial,
    WeeklyTournament
};

enum class SUBSECTION { None };

/// What can lie over the current section, several at once.
enum class POPUP {
    None,
    Exit,
    Shop,
    CardUpgrade,
    ChangeName,
    RateUs,
    OnlineOperations,
    SinglePlayerOperations,
    InviteCode,
    Setting,
    GiftCode,
    StartPopup,
    LeaderBoard,
    Info,
    PlayVSFriend,
    Quests,
    MissionInfo,
    WheelOfFortune,
    ClientProperties,
    SaveRestore,
    OpenChest,
    FreeGold,
    MissionType,
    SelectAvatar,
    Sure,
    Aid,
    OurGames,
    reserved,
    PrivacyPolicy,
    RechargeLife
};
