/*
 * Checks the limits that pace an online battle and a search for an opponent. LinkWatchdog is
 * stepped by hand, so its timeouts are reached after a known number of steps, and SearchTerms is
 * computed from the trophies and settings held in globals. Both read the BattleParams values,
 * which therefore have to be set first.
 */
#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "link/realtime/LinkWatchdog.h"
#include "link/realtime/SearchTerms.h"
#include "support/CoreFixture.h"

using PacingTest = CoreFixture;
using Link = LinkWatchdog::Link;

TEST_F(PacingTest, EveryThresholdIsStrict)
{
    BattleParams::PingTime = 0.5f;
    BattleParams::SlowConnectionTimeout = 2;
    BattleParams::NoConnectionTimeout = 3;
    BattleParams::ReadyTimeout = 2.5f;
    LinkWatchdog watchdog;
    watchdog.Configure();

    // The battle waits for an opponent that keeps pinging from a battle that stands still.
    watchdog.OpponentPinged(0, 1000);
    // Forty steps make a second: a ping is due each 0.5 s, or 20 steps, readiness runs out after
    // 2.5 s, or 100 steps, and the link is Slow after 2 s and Lost after 3 s. The last step, 121,
    // is the first beyond 3 s.
    for (int step = 1; step <= 121; ++step) {
        watchdog.Step(100, true);
        watchdog.OpponentPinged(0, 1000);
        EXPECT_EQ(watchdog.OwnLink(), step <= 40    ? Link::Sound
                                      : step <= 80  ? Link::Late
                                      : step <= 120 ? Link::Slow
                                                    : Link::Lost);
        EXPECT_EQ(watchdog.OpponentLink(), Link::Sound);
        EXPECT_EQ(watchdog.OpponentProgress(), watchdog.OwnLink());
        EXPECT_EQ(watchdog.PingIsDue(), step % 20 == 0);
        EXPECT_EQ(watchdog.ReadinessTimedOut(), step > 100);
    }
    EXPECT_FALSE(watchdog.FellBehind(106));
    EXPECT_TRUE(watchdog.FellBehind(106.1));

    watchdog.OpponentPinged(1, 1000);
    EXPECT_EQ(watchdog.OpponentProgress(), Link::Sound) << "it moved";
    // Step 81 does not wait and restarts the count, so 80 steps follow it. That is still Late, as
    // Slow starts at 81; without the restart the link would be Lost.
    for (int step = 1; step <= 161; ++step)
        watchdog.Step(100, step != 81);
    EXPECT_EQ(watchdog.OpponentProgress(), Link::Late) << "the count began again at a step that did not wait";
    EXPECT_EQ(LinkWatchdog::CatchUpWait(20), std::nullopt);
    // Half the lead, rounded down: 21 / 2 = 10.
    EXPECT_EQ(LinkWatchdog::CatchUpWait(21), 10);
}

TEST_F(PacingTest, TheSearchRangeFollowsTheTrophiesUpToItsCap)
{
    BattleParams::MMScoreRange = 0.1f;
    Game::Client.trophy = 1000;
    EXPECT_EQ(SearchTerms::For(OperationKind::QuickBattle).scoreRange, 100);
    // A tenth of 5000 is 500, which is cut to 200 for a quick battle and to 20 for the tournament.
    Game::Client.trophy = Game::Client.wt_trophy = 5000;
    EXPECT_EQ(SearchTerms::For(OperationKind::QuickBattle).scoreRange, 200);
    EXPECT_EQ(SearchTerms::For(OperationKind::WeeklyTournament).scoreRange, 20);
    Game::CustomTimeOut = 1;
    EXPECT_EQ(SearchTerms::For(OperationKind::QuickBattle).timeout, 1);
    // The custom timeout doesn't shorten the wait for a friend.
    EXPECT_EQ(SearchTerms::For(OperationKind::PlayVsFriend).timeout, 10);
}
