/*
 * Derives the score, score range and timeout of an opponent search from the kind of battle. A
 * friend match returns early with a fixed timeout and no score or range. For the other kinds the
 * custom testing settings come last, so they replace the computed values.
 */
#include "link/realtime/SearchTerms.h"

#include <algorithm>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace {

constexpr float kFriendTimeout = 10;
constexpr int kWidestQuickRange = 200;
constexpr int kWidestTournamentRange = 20;
/// A testing setting below this is not in use.
constexpr float kLowestCustomValue = -0.01f;

SearchTerms Around(int score, float share, int widestRange)
{
    // With a share of 0.25, a score of 400 gives a range of 100, while 1000 would give 250 and is
    // cut to the 200 of a quick battle.
    return {score, std::min(widestRange, TruncateToInt(share * static_cast<float>(score)))};
}

} // namespace

SearchTerms SearchTerms::For(OperationKind kind)
{
    if (kind == OperationKind::PlayVsFriend)
        return {.timeout = kFriendTimeout};

    SearchTerms terms;
    if (kind == OperationKind::QuickBattle)
        terms = Around(Game::Client.trophy, BattleParams::MMScoreRange, kWidestQuickRange);
    else if (kind == OperationKind::WeeklyTournament)
        terms = Around(Game::Client.wt_trophy, WeeklyTournamentData::MMscoreRange, kWidestTournamentRange);
    terms.timeout = Random::Range(BattleParams::OnlineSearchMinTimeOut, BattleParams::OnlineSearchMaxTimeOut);

    if (Game::CustomMMScoreRange >= kLowestCustomValue)
        terms.scoreRange = RoundToInt(Game::CustomMMScoreRange);
    if (Game::CustomTimeOut >= kLowestCustomValue)
        terms.timeout = Game::CustomTimeOut;
    return terms;
}
