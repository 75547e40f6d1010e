#pragma once

enum class UnitType { None = -2, All = -1, Soldier, Vehicle, Helicopter, Trap, Bomb, Tower, Leader };

/// Where a unit moves, and what it can aim at.
enum class UnitMedia { Ground, Air, GrAndAir };

enum class WeaponType { None, Rifle, Rocket, Cannon, Fire, Artillery, MiniCannon };

enum class SpecAbilType {
    None,
    Health,
    Ammo,
    Repair,
    SlfDstAll,
    SlfDstVeh,
    HealthBomb,
    EMP,
    Flame,
    AntiAir,
    SpawnRifle,
    SpawnRocket,
    AirBorne,
    DamageBoost,
    RailDstAll
};

/// The role that the AI opponent sees in a card.
enum class AIType { None, APL, APH, APOnly, AVL, AVH, AVOnly, HP, HV, HAll, Ecn, AL, AH, AAL, AAH, HHL, HHH, DmgBst };

/// The number of a rarity multiplies the price of an upgrade.
enum class Rarity { None, Common, Rare, Epic, Legendary };

/// The kind of a battle.
enum class OperationKind {
    None = -1,
    MainCampaign,
    QuickBattle,
    DailyChallenge,
    WeeklyTournament,
    Tutorial = 10,
    PlayVsFriend = 100
};

/// The rows of the "Difficulty" section.
enum class Diff { TimeToGold, PropertyLevel, MissionMoney, MissionTrophy, OnlineAIDiff, OnlineLvlDiff, TrophyDiff };

/// The video-ad networks, named as the database names them.
enum class ADSystem { None, Tapsell, Tapligh, Deema, Rayka, AdMob, VantorAds, ChartBoost, ADColony };
