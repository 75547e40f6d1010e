/*
 * Charges the player when a battle starts and settles up when it ends. MissionStart counts the
 * loss in advance for the kinds that have one, so leaving such a battle unfinished still costs,
 * and it notes this in _charged and TrophyDecreasedAtStart. MissionFinished takes the advance back
 * where due, applies the result through SettleWin or SettleLoss, and pushes the profile.
 * ForfeitCharge, called between the two, makes the advance final.
 */
#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/Mission.h"
#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "link/PacketManager.h"

namespace {

constexpr int kQuickBattleCharge = 10;
constexpr int kTournamentTrophies = 5;

// wt_life_time is a point in time from which lives build up, so moving it one LifeRegDur later
// takes one life. If a full set were 5, the time would first be put at now minus 5 durations and
// end at now minus 4.
void SpendLife(GameClient& player)
{
    // Time beyond a full set of lives is not banked.
    const int lives = WeeklyTournamentData::LifeCount();
    if (lives == WeeklyTournamentData::MaxLifeCount)
        player.wt_life_time = Game::CurrentTimeRough() - lives * WeeklyTournamentData::LifeRegDur;
    player.wt_life_time += WeeklyTournamentData::LifeRegDur;
}

/// Gives back the life, or takes back the loss, that the battle's start counted in advance.
void UndoCountedLoss(GameClient& player, OperationKind kind)
{
    if (kind == OperationKind::WeeklyTournament)
        player.wt_life_time -= WeeklyTournamentData::LifeRegDur;
    else if (kind == OperationKind::DailyChallenge)
        --player.dc_loseno;
}

const ChestData* FillFreeChestSlot(GameClient& player)
{
    // A ChestID of -1 marks a free slot, which is also what ChestOpen leaves behind.
    const auto slot = std::ranges::find(player.chestlist_data, -1, &ClientChest::ChestID);
    if (slot == player.chestlist_data.end())
        return nullptr;

    const int luck = Random::Range(0, 101);
    // The bounds are exclusive: 70 still gives chest 1, 71 to 90 give chest 2, 91 to 95 chest 3,
    // and 96 upwards chest 4.
    slot->ChestID = luck < 71 ? 1 : luck < 91 ? 2 : luck < 96 ? 3 : 4;
    slot->FinishTime = 0;
    return &CommonDB::Chests[slot->ChestID];
}

void SettleWin(GameClient& player, OperationKind kind, Settlement& settlement)
{
    if (kind != OperationKind::PlayVsFriend)
        ZolmarAnalytics::AddTag(TAGS::win_no, 1);
    settlement.prizeMoney = CommonDB::MissionMoney(player.trophy);

    switch (kind) {
    case OperationKind::MainCampaign:
        // Replaying an earlier mission must not lower the progress: with mc_winno at 7, winning
        // mission 3 again compares 7 with 4 and keeps 7.
        player.mc_winno = std::max(player.mc_winno, Mission::MissionNo + 1);
        break;
    case OperationKind::QuickBattle:
        ZolmarAnalytics::AddTag(TAGS::qb_winno, 1);
        settlement.chest = FillFreeChestSlot(player);
        settlement.trophyChange =
            CommonDB::MissionTrophy(static_cast<float>(Game::Opponent.trophy) - static_cast<float>(player.trophy));
        // Wins count towards this chest only once its end time has passed.
        if (Game::CurrentTimeRough() >= player.vicchest_end_time)
            ++player.vicchest_winno;
        break;
    case OperationKind::WeeklyTournament:
        ZolmarAnalytics::AddTag(TAGS::wt_winno, 1);
        settlement.chest = FillFreeChestSlot(player);
        settlement.trophyChange = kTournamentTrophies;
        if (WeeklyTournamentData::RemainingChests() > 0)
            ++player.wt_chest_steps;
        break;
    case OperationKind::DailyChallenge:
        ZolmarAnalytics::SetMaxTag(TAGS::dc_max_winno, ++player.dc_winno);
        break;
    default:
        break;
    }
}

// Works out only the trophies; the life or the daily loss was already counted by MissionStart and
// simply stays counted. The difference is taken the other way round than in SettleWin, and the
// result is negated.
void SettleLoss(const GameClient& player, OperationKind kind, Settlement& settlement)
{
    if (kind != OperationKind::PlayVsFriend)
        ZolmarAnalytics::AddTag(TAGS::lose_no, 1);

    if (kind == OperationKind::QuickBattle)
        settlement.trophyChange =
            -CommonDB::MissionTrophy(static_cast<float>(player.trophy) - static_cast<float>(Game::Opponent.trophy));
    else if (kind == OperationKind::WeeklyTournament)
        settlement.trophyChange = -kTournamentTrophies;
}

/// Includes a run of kills that the battle's end cut short.
int MultiKillEarnings()
{
    // A run of 3 adds three times the money per kill, while a single kill is no run and adds
    // nothing.
    const int openRun = Mission::PlayerMultiKillNo > 1 ? Mission::PlayerMultiKillNo : 0;
    return Mission::MultiKillMoney + openRun * BattleParams::MultiKillMoney;
}

void AdjustDifficulty(GameClient& player, MissionResult result)
{
    // A draw lowers the difficulty just as a loss does. The value later scales card levels in
    // CorrectOppCardLevels.
    player.ai_diff += result == MissionResult::Win ? BattleDiffData::AddStep : -BattleDiffData::AddStep;
    player.ai_diff = std::max(BattleDiffData::MinDiff, std::min(player.ai_diff, BattleDiffData::MaxDiff));
    ZolmarDebug::Log(Format("ai_diff: {0}", player.ai_diff));
}

void SendGameOver(OperationKind kind)
{
    const GameClient& player = Game::Client;
    const Json record = {{"_id", GameClient::MainId()},
                         {"name", player.name},
                         {"trophy", player.trophy},
                         {"wt_trophy", kind == OperationKind::WeeklyTournament ? player.wt_trophy : 0},
                         {"xp", player.xp},
                         {"avatar_no", player.avatar_no}};
    PacketManager::AddPacket({.Kind = "PUT", .Url = "game_over", .JsonDic = Packet::BodyOf(record)});
}

} // namespace

MissionResult ResultOf(Mission_ENDREASON reason)
{
    if (reason == Mission_ENDREASON::PlayerWon || reason == Mission_ENDREASON::OpponentTimeOut)
        return MissionResult::Win;
    // Every other reason, including one added to the enum later, ends up as a draw.
    return reason == Mission_ENDREASON::OpponentWon ? MissionResult::Lose : MissionResult::Draw;
}

void PacketManager::MissionStart()
{
    GameClient& player = Game::Client;
    TrophyDecreasedAtStart = 0;
    // Set for kinds without an advance too; for them there is simply nothing to give back later.
    _charged = true;

    if (Mission::OppKind == OperationKind::WeeklyTournament) {
        TrophyDecreasedAtStart = kTournamentTrophies;
        player.wt_trophy -= kTournamentTrophies;
        SpendLife(player);
    } else if (Mission::OppKind == OperationKind::DailyChallenge) {
        ++player.dc_loseno;
    } else if (Mission::OppKind == OperationKind::QuickBattle) {
        TrophyDecreasedAtStart = kQuickBattleCharge;
        player.trophy -= kQuickBattleCharge;
    }
    ClientUpdate({"trophy", "dc_loseno", "wt_life_time"});
}

void PacketManager::ForfeitCharge()
{
    // With the flag cleared, MissionFinished returns neither trophies nor a life or daily loss,
    // even after a win.
    _charged = false;
    TrophyDecreasedAtStart = 0;
}

Settlement PacketManager::MissionFinished(Mission_ENDREASON reason)
{
    GameClient& player = Game::Client;
    const OperationKind kind = Mission::OppKind;
    Settlement settlement{.result = ResultOf(reason)};

    // Reading the flag also clears it, so one start is given back at most once. On a loss the
    // counted life or daily loss stays, but the trophies are still returned below, because the
    // real change replaces them.
    if (!std::exchange(_charged, false))
        TrophyDecreasedAtStart = 0;
    else if (settlement.result != MissionResult::Lose)
        UndoCountedLoss(player, kind);

    if (settlement.result == MissionResult::Win)
        SettleWin(player, kind, settlement);
    else if (settlement.result == MissionResult::Lose)
        SettleLoss(player, kind, settlement);

    player.money += settlement.prizeMoney + MultiKillEarnings();
    if (kind == OperationKind::QuickBattle || kind == OperationKind::WeeklyTournament) {
        int& trophies = kind == OperationKind::QuickBattle ? player.trophy : player.wt_trophy;
        // From 100 trophies a quick battle starts at 90; a win worth 30 gives 90 + 30 + 10 = 130,
        // a loss of 25 gives 75, and a draw gives 100 again. The result never falls below zero.
        trophies = std::max(0, trophies + settlement.trophyChange + TrophyDecreasedAtStart);
    }
    if (Mission::OpponentIsAI())
        AdjustDifficulty(player, settlement.result);

    ClientUpdate({"money", "gold", "trophy", "ai_diff", "chestlist_data", "vicchest_winno", "chest_end_time",
                  "dc_winno", "dc_loseno", "dc_end_time", "mc_winno", "wt_life_time", "wt_chest_steps"},
                 [kind](const Reply&) { SendGameOver(kind); });
    return settlement;
}
