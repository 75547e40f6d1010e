/*
 * Feeds tournament answers from a fake server to TournamentManager and checks the player's weekly
 * progress, the analytics tags and the notification dot. An answer has four numbers joined by
 * dashes: the week's number, the current tournament, the next one and the seconds until the next
 * event. A changed week number clears the weekly progress, whereas a changed tournament alone does
 * not.
 */
#include "services/tournament/TournamentManager.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "support/LinkFixture.h"

namespace {

class TournamentManagerTest : public LinkFixture {
protected:
    TournamentManagerTest() { Game::ServerClientTimeDifference = -1'000'000; }
    // The manager's state is static and would otherwise carry over into the next test.
    ~TournamentManagerTest() override { TournamentManager::Reset(); }

    /// Whether the callback ran.
    bool Answer(const std::string& reply)
    {
        bool calledBack = false;
        server->On("tournament", reply);
        TournamentManager::UpdateTournament([&calledBack] { calledBack = true; });
        // The callback writes to a local variable, so the answer has to be handled before this
        // method returns.
        Drain();
        return calledBack;
    }
};

} // namespace

TEST_F(TournamentManagerTest, OnlyANewNumberStartsTheWeekAfresh)
{
    EXPECT_TRUE(Answer("12-1-2-3600"));
    EXPECT_NEAR(TournamentManager::NextEventTime, Game::CurrentTimeRough() + 3600, 1);

    player.wt_trophy = 40;
    // Still week 12, so the trophies stay although the tournament changes from 1 to 2.
    Answer("12-2-3-10");
    EXPECT_EQ(player.wt_trophy, 40);
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::wt_id, 0), 2);

    Answer("13-2-3-10");
    EXPECT_EQ(player.wt_trophy, 0);
    EXPECT_EQ(server->Requests().back().body, R"({"wt_trophy":0,"wt_chest_steps":0,"wt_chest_opened":0})");
}

TEST_F(TournamentManagerTest, AnUnsoundAnswerChangesNothing)
{
    player.wt_trophy = 40;
    for (const char* reply : {"", "12-1-2", "12-1-2-x"})
        EXPECT_FALSE(Answer(reply)) << reply;
    EXPECT_EQ(TournamentManager::TournamentId, -1);
    EXPECT_EQ(player.wt_trophy, 40);
}

TEST_F(TournamentManagerTest, ATournamentMissingFromAnOlderDatabaseStillTurnsTheWeek)
{
    Answer("12-1-2-10");
    player.wt_trophy = 40;
    player.wt_chest_steps = player.wt_chest_opened = 2;
    // No tournament 99 is in the table. The ID is stored and progress is cleared all the same, but
    // Featured has nothing to return.
    EXPECT_TRUE(Answer("13-99-1-10"));
    EXPECT_EQ(player.wt_trophy + player.wt_chest_steps + player.wt_chest_opened, 0);
    EXPECT_EQ(server->Requests().back().body, R"({"wt_trophy":0,"wt_chest_steps":0,"wt_chest_opened":0})");
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::wt_id, 0), 99);
    EXPECT_EQ(TournamentManager::TournamentId, 99);
    EXPECT_EQ(TournamentManager::Featured(), nullptr);

    EXPECT_TRUE(Answer("14-0-98-10"));
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::wt_no, 0), 14);
    EXPECT_EQ(TournamentManager::TournamentId, 0);
    EXPECT_EQ(TournamentManager::NextTournamentId, 98);

    // A tester's choice of tournament stands in for the server's, whatever that is.
    Game::DebugMode = DebugMODE::DefaultDebug;
    Game::forceWeeklyTournamentId = 3;
    EXPECT_TRUE(Answer("14-97-1-10"));
    // The tag keeps the server's 97 while Featured returns the forced tournament.
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::wt_id, 0), 97);
    EXPECT_EQ(TournamentManager::Featured(), &CommonDB::WeeklyTournaments[3]);
}

TEST_F(TournamentManagerTest, TheDotShowsForLivesOrBetweenTournamentsForChests)
{
    const SceneObject& dot = Build("{name: Dot, active: false, TournamentDot: {}}");
    Answer("12-1-2-10");
    EXPECT_TRUE(dot.ActiveInHierarchy());

    // A current tournament of 0 means the time in between: Featured returns the next one, and
    // lives no longer light the dot.
    Answer("12-0-2-10");
    EXPECT_EQ(TournamentManager::Featured(), &CommonDB::WeeklyTournaments[2]);
    EXPECT_FALSE(dot.ActiveInHierarchy());
    player.wt_chest_steps = WeeklyTournamentData::ChestSteps;
    // The same answer is sent again so that the dot takes the new chest steps into account.
    Answer("12-0-2-10");
    EXPECT_TRUE(dot.ActiveInHierarchy());
}
