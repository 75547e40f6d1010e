/*
 * Fills the game's static settings from rows of the database text, one function for each kind of
 * row. Values are taken from the RowReader strictly in sequence, so the order of the assignments
 * is the column order, and moving one line changes what the lines after it receive. The results
 * land in static members that outlive a load. Where one column holds a whole list, a second
 * RowReader splits it at semicolons.
 */
#include <stdexcept>

#include "core/database/RecordReaders.h"
#include "engine/base/Log.h"

void ReadGameInfo(RowReader& row)
{
    CommonDB::GameName = row.Translated();
    CommonDB::BundleID = row.Text();
    CommonDB::MinVersion = row.Int();
    CommonDB::RecomandedVersion = row.Int();
    CommonDB::ReleaseVersion = row.Int();
    const bool debugBeforeRelease = row.Bool();
    const bool debugAlways = row.Bool();
    CommonDB::ForceBot = row.Bool();

    // A build counts as unreleased while the host's version is above ReleaseVersion: with
    // ReleaseVersion 50, debugBeforeRelease enables debugging in build 51 but not in build 50.
    // debugAlways enables it in both.
    if (debugAlways || (debugBeforeRelease && CommonDB::Host.GameVersion() > CommonDB::ReleaseVersion))
        CommonDB::Host.EnableDebug();
}

void ReadConsts(RowReader& row)
{
    Consts::TelegramChannelID = row.Text();
    Consts::InstagramID = row.Text();
    Consts::TelegramSupportID = row.Text();
    Consts::GiftCode = row.Text();
    Consts::SpecialEvent = row.Text();
    Consts::GiftGold = row.Int();
    Consts::GiftChannel = row.Text();
    Consts::MaxInviteCount = row.Int();
    Consts::InviteRedeemGold = row.Int();
    Consts::MoneyPerGold = row.Int();
    Consts::MoneyToXPMul = row.Float();
    Consts::DailyChestTime = row.Int();
    // The call moves the reader past this column; without it ChangeEveryLvl would take the value
    // and the three fields after it would shift by one.
    row.Float(); // No longer used, but part of the format.
    Consts::ChangeEveryLvl = row.Int();
    Consts::MaxADLevel = row.Int();
    Consts::MaxCardLevel = row.Int();
    Consts::DailyChallengeTime = row.Int();
}

void ReadBattleParams(RowReader& row)
{
    BattleParams::MMScoreRange = row.Float();
    BattleParams::OnlineSearchMinTimeOut = row.Float();
    BattleParams::OnlineSearchMaxTimeOut = row.Float();
    BattleParams::StartUnitDelay = row.Int();
    BattleParams::MultiplayerTime = row.Int();
    BattleParams::BonusScore = row.Int();
    BattleParams::MaxScore = row.Int();
    BattleParams::InitScore = row.Int();
    BattleParams::MultiKillMoney = row.Int();
    BattleParams::ReadyTimeout = row.Float();
    BattleParams::PingTime = row.Float();
    BattleParams::SlowConnectionTimeout = row.Float();
    BattleParams::NoConnectionTimeout = row.Float();
    BattleParams::BonusFrames = row.Int();
    BattleParams::AddScore = row.Int();
}

void ReadBattleDiff(RowReader& row)
{
    BattleDiffData::MinDiff = row.Float();
    BattleDiffData::MaxDiff = row.Float();
    BattleDiffData::AddStep = row.Float();
    BattleDiffData::StarterMinDiff = row.Float();
    BattleDiffData::StarterAddStep = row.Float();
}

void ReadPushService(RowReader& row)
{
    CommonDB::OneSignalId = row.Text();
    // Tags are appended below, so those of an earlier load would stay without this.
    CommonDB::OneSignalTags.clear();
    for (RowReader tags(row.Text(), ';'); tags.Remaining() > 0;)
        CommonDB::OneSignalTags.push_back(tags.Text());
}

void ReadSale(RowReader& row)
{
    SaleData::CommonMinCard = row.Int();
    SaleData::CommonMoney = row.Int();
    SaleData::RareMinCard = row.Int();
    SaleData::RareMoney = row.Int();
    SaleData::EpicMinCard = row.Int();
    SaleData::EpicGold = row.Int();
}

void ReadKills(RowReader& row)
{
    // The table keeps its size. Surplus titles are refused before any slot changes, and slots past
    // the last title are emptied: 3 titles for 4 slots leave the fourth empty.
    if (row.Remaining() > CommonDB::Kills.Count())
        throw std::out_of_range("too many titles");
    for (std::string& title : CommonDB::Kills)
        title = row.Remaining() > 0 ? row.Text() : "";
}

void ReadUiBlocking(RowReader& row)
{
    UIblock::SinglePlayerMinLevel = row.Int();
    UIblock::MultiPlayerMinLevel = row.Int();
    UIblock::LeaderboardMinLevel = row.Int();
    UIblock::AllianceMinLevel = row.Int();
    UIblock::ShopMinLevel = row.Int();
    UIblock::SpecialPrizeMinLevel = row.Int();
    UIblock::MultiDeckMinLevel = row.Int();
}

void ReadTournamentRules(RowReader& row)
{
    // Leaves just the last column, whose text packs all the rules.
    row.Skip(row.Remaining() - 1);
    RowReader rules(row.Text(), ';');
    if (rules.Remaining() != 8)
        Log::Info("Load WeeklyTournament Load Problem");
    WeeklyTournamentData::MaxLifeCount = rules.Int();
    WeeklyTournamentData::LifeRegDur = rules.Int();
    WeeklyTournamentData::LifeRechargeCost = rules.Int();
    WeeklyTournamentData::ChestSteps = rules.Int();
    WeeklyTournamentData::MaxChestCount = rules.Int();
    WeeklyTournamentData::ChestUID = rules.Int();
    WeeklyTournamentData::TrophyWin = rules.Int();
    WeeklyTournamentData::MMscoreRange = rules.Float();
}
