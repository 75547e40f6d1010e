/*
 * Runs one battle between two random players on a single Battle, one step per Advance, until Step
 * gives a verdict. One seed yields the seeds of the left player, the right player and the battle,
 * in that order.
 */
#include "skirmish/Skirmish.h"

namespace {

constexpr int kCardLevel = 1;

} // namespace

BattleSetup EvenSetup(std::uint64_t seed, bool iAmHost)
{
    BattleSetup setup;
    setup.IamHost = iAmHost;
    setup.BetweenPeople = true;
    setup.PlayerLevels.fill(kCardLevel);
    setup.OpponentLevels.fill(kCardLevel);
    setup.Seed = seed;
    return setup;
}

// Members initialise in declaration order, so _seeds must stay declared ahead of both players.
Skirmish::Skirmish(const Battlefield& field, std::uint64_t seed)
    : _seeds(seed), _left(_seeds.Next()), _right(_seeds.Next())
{
    _battle.Reset(field, EvenSetup(_seeds.Next(), true));
    _battle.OpponentScore = static_cast<float>(_battle.MissionScore);
    _battle.InAction = true;
}

bool Skirmish::Advance()
{
    if (const auto drop = _left.Decide(_battle, Team::Player))
        _battle.DropPlayerCard(drop->CardUid, drop->WayLine, drop->Point);
    if (const auto drop = _right.Decide(_battle, Team::Opponent))
        _battle.DropOpponentCard(drop->CardUid, drop->WayLine, drop->Point);
    _battle.PayOpponentIncome(1);
    _verdict = _battle.Step();
    return !_verdict;
}

// Also empty while the battle still runs, so it means a draw only after Advance has returned
// false.
std::optional<Team> Skirmish::Winner() const
{
    if (_verdict == Mission_ENDREASON::PlayerWon)
        return Team::Player;
    if (_verdict == Mission_ENDREASON::OpponentWon)
        return Team::Opponent;
    return std::nullopt;
}
