/*
 * Settles battles through PacketManager and checks what each leaves on the player's account, in
 * the analytics tags and in the request to the server. A battle takes three steps: SetUpBattle
 * resets the shared Mission state, MissionStart takes a charge in advance where the kind has one,
 * and MissionFinished settles the outcome and returns it as a Settlement. Mission, Game and
 * PacketManager hold static state, so a battle can see what the one before it left, and one test
 * relies on that.
 */
#include <gmock/gmock.h>

#include "battle/Mission.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "link/PacketManager.h"
#include "support/LinkFixture.h"

using enum OperationKind;
using enum Mission_ENDREASON;

namespace {

class SettlementTest : public LinkFixture {
protected:
    SettlementTest()
    {
        Game::ServerClientTimeDifference = -1'000'000;
        // Both counts start at 100, so the table test can read a change as the count minus 100.
        player.trophy = player.wt_trophy = 100;
        Game::Opponent.trophy = 140;
    }

    void SetUpBattle(OperationKind kind)
    {
        Mission::OppKind = kind;
        Mission::OpponentId = kOtherId;
        Mission::DailyChallengeDeck = "0-1-2";
        Mission::ResetBattle();
    }

    Settlement Fight(OperationKind kind, Mission_ENDREASON reason)
    {
        SetUpBattle(kind);
        PacketManager::MissionStart();
        return PacketManager::MissionFinished(reason);
    }
};

} // namespace

TEST_F(SettlementTest, EachKindAndEndingLeavesItsMark)
{
    const int gained = CommonDB::MissionTrophy(50), lost = CommonDB::MissionTrophy(-50);
    // The numbers are changes from the fixture's starting values, and the two flags say whether a
    // prize and a chest are given. MissionTrophy gives a loss as a positive count, hence -lost. A
    // draw must leave zeros, so whatever MissionStart took has to come back.
    const struct {
        OperationKind kind;
        Mission_ENDREASON reason;
        int trophy, weekly, lives, dailyWins, dailyLosses, campaign;
        bool prize, chest;
    } cases[] = {
        {QuickBattle, PlayerWon, gained, 0, 0, 0, 0, 0, true, true},
        {QuickBattle, OpponentTimeOut, gained, 0, 0, 0, 0, 0, true, true},
        {QuickBattle, OpponentWon, -lost, 0, 0, 0, 0, 0, false, false},
        {QuickBattle, PlayerTimeOut, 0, 0, 0, 0, 0, 0, false, false},
        {WeeklyTournament, PlayerWon, 0, 5, 0, 0, 0, 0, true, true},
        {WeeklyTournament, OpponentWon, 0, -5, -1, 0, 0, 0, false, false},
        {WeeklyTournament, TimeUp, 0, 0, 0, 0, 0, 0, false, false},
        {DailyChallenge, PlayerWon, 0, 0, 0, 1, 0, 0, true, false},
        {DailyChallenge, OpponentWon, 0, 0, 0, 0, 1, 0, false, false},
        {DailyChallenge, TimeUp, 0, 0, 0, 0, 0, 0, false, false},
        {MainCampaign, PlayerWon, 0, 0, 0, 0, 0, 1, true, false},
        {PlayVsFriend, PlayerWon, 0, 0, 0, 0, 0, 0, true, false},
    };
    // Set once for the whole table, since SetUpBattle leaves the tournament's number alone.
    Mission::TournamentId = 1;
    const GameClient before = player;
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(EnumName(expected.kind)) + " " + std::string(EnumName(expected.reason)));
        // Each row starts from the same account, with the first chest slot free and the counters
        // at zero.
        player = before;
        const Settlement settlement = Fight(expected.kind, expected.reason);
        EXPECT_EQ(player.trophy - 100, expected.trophy);
        EXPECT_EQ(player.wt_trophy - 100, expected.weekly);
        // No row changes both kinds of trophy, so the sum equals the one that moved.
        EXPECT_EQ(settlement.trophyChange, expected.trophy + expected.weekly);
        EXPECT_EQ(WeeklyTournamentData::LifeCount() - WeeklyTournamentData::MaxLifeCount, expected.lives);
        EXPECT_EQ(player.dc_winno, expected.dailyWins);
        EXPECT_EQ(player.dc_loseno, expected.dailyLosses);
        EXPECT_EQ(player.mc_winno, expected.campaign);
        EXPECT_EQ(player.money - before.money, settlement.prizeMoney);
        EXPECT_EQ(settlement.prizeMoney > 0, expected.prize);
        EXPECT_EQ(settlement.chest != nullptr, expected.chest);
        // An ID of -1 marks an empty slot, and a chest won goes into the first one.
        EXPECT_EQ(player.chestlist_data[0].ChestID, expected.chest ? settlement.chest->UID : -1);
    }
    // Tags are kept outside the player, so they add up over the table. The three OpponentWon rows
    // make the losses and draws add nothing; six rows are won, but one of them is not counted.
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::win_no, 0), 5);
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::lose_no, 0), 3);
}

TEST_F(SettlementTest, ABattleThatEndedBeforeItsChargeRefundsNothingEvenAfterAnAbandonedOne)
{
    Mission::TournamentId = 1;
    for (const OperationKind kind : {QuickBattle, WeeklyTournament, DailyChallenge}) {
        SetUpBattle(kind);
        PacketManager::MissionStart();
        // Taken after the charge, so the comparisons below would show a refund of it.
        const GameClient charged = player;

        // This second battle gets no MissionStart. Its draw must not hand back what the abandoned
        // battle paid.
        SetUpBattle(kind);
        PacketManager::MissionFinished(PlayerTimeOut);
        EXPECT_EQ(player.trophy, charged.trophy);
        EXPECT_EQ(player.wt_trophy, charged.wt_trophy);
        EXPECT_EQ(player.wt_life_time, charged.wt_life_time);
        EXPECT_EQ(player.dc_loseno, charged.dc_loseno);
        EXPECT_EQ(PacketManager::TrophyDecreasedAtStart, 0);
    }
}

TEST_F(SettlementTest, TrophiesStopAtZeroAndFullSlotsGetNoChest)
{
    player.trophy = 5;
    Fight(QuickBattle, OpponentWon);
    EXPECT_EQ(player.trophy, 0);

    // A slot holding 0 is taken, because only -1 means empty.
    for (ClientChest& slot : player.chestlist_data)
        slot.ChestID = 0;
    EXPECT_EQ(Fight(QuickBattle, PlayerWon).chest, nullptr);
}

TEST_F(SettlementTest, PaysMultiKillsAdjustsTheAiAndReportsAfterThePush)
{
    const GameClient before = player;
    SetUpBattle(MainCampaign);
    PacketManager::MissionStart();
    Mission::MultiKillMoney = 20;
    Mission::PlayerMultiKillNo = 3;
    PacketManager::MissionFinished(TimeUp);
    // A draw pays no prize, so the gain is the 20 collected plus three times the multi-kill rate.
    EXPECT_EQ(player.money, before.money + 20 + 3 * BattleParams::MultiKillMoney);
    EXPECT_FLOAT_EQ(player.ai_diff, before.ai_diff - BattleDiffData::AddStep);

    // Drain lets the waiting requests finish; game_over must then be the last of them.
    Drain();
    const HttpRequest last = server->Requests().back();
    EXPECT_THAT(last.url, testing::HasSubstr("game_over"));
    EXPECT_THAT(last.body, testing::HasSubstr(R"("trophy":100,"wt_trophy":0)"));
}
