/*
 * Turns database rows into records, one function per kind of row. Each call on the RowReader uses
 * up the next cell, so the order of the statements is the column order of the database, and
 * swapping two of them shifts values into the wrong fields. A missing cell or a malformed number
 * or bool throws out of the reader, while an unknown enum name quietly becomes the fallback given.
 * The records are returned by value, but ReadAdConfig also writes two settings of CommonDB.
 */
#include "core/database/RecordReaders.h"

#include "engine/base/Text.h"

ExperimentData ReadExperiment(RowReader& row)
{
    ExperimentData experiment;
    experiment.Name = row.Text();
    // Stays text like the values beside it, so a word that is no bool does not throw here.
    experiment.Enabled = row.Text();
    experiment.Value1 = row.Text();
    experiment.Value2 = row.Text();
    experiment.Value3 = row.Text();
    experiment.Description = row.Text();
    return experiment;
}

DeepAnalytic ReadDeepAnalytic(RowReader& row)
{
    DeepAnalytic rule;
    rule.Name = "DA_" + row.Text();
    rule.Enabled = row.Text();
    rule.Percent = row.Int();
    rule.EventName = row.Text();
    rule.EventCriteria = row.Text();
    rule.EventValue = row.Text();
    // Commas already separate the cells of a row, so a list inside one cell uses semicolons.
    rule.ClientProperties = Split(row.Text(), ';');
    return rule;
}

ADConfigData ReadAdConfig(RowReader& row)
{
    ADConfigData config;
    // The first cell says how many network cells follow: "2,AdMob,Tapsell,true" gives two networks
    // and then ExclusiveAd. A wrong count shifts every later field. An unknown network still takes
    // its place in the list, as None.
    for (int networks = row.Int(); networks > 0; --networks)
        config.ADSystems.push_back(row.Enum(ADSystem::None));
    config.ExclusiveAd = row.Bool();
    config.ADSystemDelay = row.Float();
    config.IntADSystem = row.Enum(ADSystem::None);
    config.IntADMissionCount = row.Int();
    config.VidChestTime = row.Int();
    config.VidGoldTime = row.Int();
    config.VidGoldAmount = row.Int();
    config.VidMoneyTime = row.Int();
    config.VidMoneyAmount = row.Int();
    // These two are shared by the whole game and not kept in the record, so each row read
    // overwrites them. CommonDB::LevelADPrizeMltplyr uses them.
    CommonDB::InitADMltplyrPerLevel = row.Float();
    CommonDB::ChangeADMltplyrPerLevel = row.Float();
    config.CountryTier = row.Int();
    config.IntMinLevel = row.Int();
    config.ShowIntOnVictory = row.Bool();
    return config;
}

ADSystemData ReadAdKeys(RowReader& row)
{
    ADSystemData keys;
    // Hands over the cell with any blanks around it, whereas row.Enum would trim it first.
    keys.AdSystem = CommonDB::EnumFromString(row.Untrimmed(), ADSystem::None);
    keys.Key = row.Text();
    keys.RewardVideo = row.Text();
    keys.Skippable = row.Text();
    keys.Banner = row.Text();
    keys.Interstitial = row.Text();
    return keys;
}

SpinWheelData ReadSpinWheel(RowReader& row)
{
    SpinWheelData wheel;
    wheel.MinLevel = row.Int();
    // Kind and reward alternate in the row. Both lists grow together, so that one section number
    // finds the matching pair in SpinWheelData::WheelInfo.
    for (int section = 0; section < SpinWheelData::SWSections; ++section) {
        wheel.WheelKind.push_back(row.Int());
        wheel.WheelReward.push_back(row.Int());
    }
    return wheel;
}

DiffData ReadCurve(RowReader& row)
{
    DiffData curve;
    // The first cell is dropped unchecked. The formulas find a curve by its place in
    // CommonDB::Diffs, so the rows must stand in the order of the Diff enum.
    row.Skip();
    curve.Description = row.Text();
    curve.ClampMin = row.Float();
    curve.ClampMax = row.Float();
    curve.A = row.Float();
    curve.B = row.Float();
    curve.P = row.Float();
    return curve;
}

OurGameData ReadOurGame(RowReader& row)
{
    OurGameData game;
    // The text is looked up now and stored, so the record keeps the language that was current when
    // the row was read.
    game.Name = row.Translated();
    game.Bundle = row.Text();
    game.ImagePath = row.Text();
    game.Prize = row.Int();
    return game;
}

ChatTemplate ReadChatTemplate(RowReader& row)
{
    ChatTemplate line;
    line.Text = row.Translated();
    line.Width = row.Int();
    return line;
}

BuyMoneyData ReadExchange(RowReader& row)
{
    BuyMoneyData exchange;
    // The leading cell is passed over, yet it must be there or all fields move by one.
    row.Skip();
    exchange.Title = row.Translated();
    exchange.Description = row.Translated();
    exchange.GoldAmount = row.Int();
    exchange.MoneyAmount = row.Int();
    exchange.InitMoneyAmount = row.Int();
    return exchange;
}

ChestData ReadChest(RowReader& row)
{
    ChestData chest;
    chest.UID = row.Int();
    chest.SprNo = row.Int();
    chest.Name = row.Translated();
    chest.Money = row.Int();
    chest.Gold = row.Int();
    chest.Common = row.Int();
    chest.Rare = row.Int();
    chest.Epic = row.Int();
    chest.CardsCnt = row.Int();
    chest.Time = row.Int();
    chest.BuyGold = row.Int();
    // The description stands between the price and the XP, not beside the name.
    chest.Description = row.Translated();
    chest.XP = row.Int();
    return chest;
}

VicChestData ReadVictoryChest(RowReader& row)
{
    VicChestData step;
    step.UID = row.Int();
    // Only the number is kept and no chest is looked up, so the chests need not be read before
    // this row.
    step.ChestUID = row.Int();
    step.VictoryCount = row.Int();
    step.TimeToNextChest = row.Int();
    return step;
}

LeagueData ReadLeague(RowReader& row)
{
    LeagueData league;
    row.Skip();
    league.Name = row.Translated();
    league.Category = row.Int();
    // CommonDB::TrophyToLeague relies on this value rising from row to row, and nothing here sorts
    // or checks it.
    league.MinTrophy = row.Int();
    league.PrizeMoney = row.Int();
    return league;
}

QuestData ReadQuest(RowReader& row)
{
    QuestData quest;
    quest.Category = row.Int();
    quest.No = row.Int();
    quest.SprNo = row.Int();
    quest.Name = row.Translated();
    quest.Description = row.Translated();
    // Stored as written: a misspelt variable does not fail at this point.
    quest.Variable = row.Text();
    quest.Value = row.Int();
    quest.Prize = row.Int();
    quest.XP = row.Int();
    quest.ReleaseVer = row.Int();
    return quest;
}

WeeklyTournamentData ReadTournament(RowReader& row)
{
    WeeklyTournamentData tournament;
    tournament.TournamentId = row.Int();
    tournament.ReleaseVersion = row.Int();
    tournament.Title = row.Translated();
    // Read as plain text and translated separately, because Translated() would use up the cell and
    // lose the key.
    tournament.NameKey = row.Text();
    tournament.Name = CommonDB::Host.Translate(tournament.NameKey);
    tournament.Description = row.Translated();
    tournament.TexNo = row.Int();
    tournament.ExtraData = row.Text();

    // A second reader splits the one cell again: "100;10;50;true;300" gives an InitScore of 100, a
    // MissionAddScore of 10, 50 BonusFrames, AllBonus on and a MultiplayerTime of 300. Fewer than
    // five parts throw, just as a short row does.
    RowReader rules(tournament.ExtraData, ';');
    tournament.InitScore = rules.Int();
    tournament.MissionAddScore = rules.Int();
    tournament.BonusFrames = rules.Int();
    tournament.AllBonus = rules.Bool();
    tournament.MultiplayerTime = rules.Int();
    return tournament;
}

MissionData ReadMission(RowReader& row)
{
    MissionData mission;
    mission.No = row.Int();
    mission.Name = row.Translated();
    mission.SceneNo = row.Int();
    mission.Diff = row.Float();
    // Decks and upgrades stay text because they may hold "default", which RowReader::Numbers would
    // reject.
    mission.PlayerDeck = row.Text();
    mission.PlayerUnitUpgrades = row.Text();
    // Kept as a key on purpose, unlike the mission's name above, so Text() must not become
    // Translated().
    mission.OppName = row.Text();
    mission.AvatarNo = row.Int();
    mission.OppDeck = row.Text();
    mission.OppUnitUpgrades = row.Text();
    mission.PrizeGold = row.Int();
    mission.ChestUID = row.Int();
    mission.OppCastleLevel = row.Int();
    return mission;
}

UnitData ReadCard(RowReader& row)
{
    UnitData card;
    card.UID = row.Int();
    card.No = row.Int();
    card.ReleaseVer = row.Int();
    card.SprNo = row.Int();
    card.CanBePlayedInAction = row.Bool();
    // A misspelt rarity turns the card into a Common one, which is then drawn and priced as such.
    // The other enum cells fall back in the same silent way.
    card.Rarity = row.Enum(Rarity::Common);
    card.UnitType = row.Enum(UnitType::None);
    card.SpecAbility = row.Enum(SpecAbilType::None);
    card.SkinNo = row.Int();
    card.Weapon = row.Int();
    card.WeaponType = row.Enum(WeaponType::None);
    card.Magazine = row.Int();
    card.Reload = row.Int();
    card.Texture = row.Int();
    card.UnlockArena = row.Int();
    card.Blockable = row.Bool();
    card.Name = row.Translated();
    card.SoldierDamageBonus = row.Int();
    card.VehicleDamageBonus = row.Int();
    card.HelicopterDamageBonus = row.Int();
    card.BuildingDamageBonus = row.Int();
    card.Attack = row.Int();
    card.Health = row.Int();
    // What the unit can aim at comes before where it moves. Both cells have the same type, so a
    // swap would go unnoticed.
    card.Target = row.Enum(UnitMedia::Ground);
    card.Media = row.Enum(UnitMedia::Ground);
    card.Speed = row.Int();
    card.Range = row.Int();
    card.ROF = row.Int();
    card.Count = row.Int();
    card.Radius = row.Int();
    card.CardCost = row.Int();
    card.Description = row.Translated();
    card.MyAIType = row.Enum(AIType::None);
    card.AttackName = row.Translated();
    card.LifeTime = row.Int();
    card.DailyChallengeCandidate = row.Bool();
    card.PowerSprNo = row.Int();
    card.HangarListNo = row.Int();
    return card;
}

ArenaData ReadArena(RowReader& row)
{
    ArenaData arena;
    row.Skip();
    // The picture number comes before the name here, unlike in ArenaData.
    arena.SprNo = row.Int();
    arena.Name = row.Translated();
    arena.MinTrophy = row.Int();
    return arena;
}

AIDiffData ReadAIDifficulty(RowReader& row)
{
    AIDiffData band;
    band.Trophy = row.Int();
    // Each rarity has a minimum followed by a maximum. The two are not compared, and Legendary has
    // no columns.
    band.CommonMinLevel = row.Int();
    band.CommonMaxLevel = row.Int();
    band.RareMinLevel = row.Int();
    band.RareMaxLevel = row.Int();
    band.EpicMinLevel = row.Int();
    band.EpicMaxLevel = row.Int();
    return band;
}

CardLevelData ReadCardLevel(RowReader& row)
{
    CardLevelData level;
    // Informative only for the lookups in CommonDB, which go by the row's position: the row for
    // level 3 must stand at index 3.
    level.Level = row.Int();
    level.Part = row.Int();
    level.Cost = row.Int();
    level.XP = row.Int();
    return level;
}
