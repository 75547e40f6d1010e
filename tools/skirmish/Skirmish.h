#pragma once

#include <cstdint>
#include <optional>

#include "battle/rules/Battle.h"
#include "skirmish/RandomPlayer.h"

/// A battle between two people, with every card at the same level.
BattleSetup EvenSetup(std::uint64_t seed, bool iAmHost);

/// One battle between two random players on one device. The left side is the player's.
class Skirmish {
public:
    Skirmish(const Battlefield& field, std::uint64_t seed);

    /// Lets both sides decide and runs one step. False once the battle has ended.
    bool Advance();

    const Battle& Rules() const { return _battle; }
    const RandomPlayer& PlayerOf(Team team) const { return team == Team::Player ? _left : _right; }
    /// Nobody for a draw.
    std::optional<Team> Winner() const;
    bool IsKnockOut() const { return _battle.PlayerCastle->IsDead || _battle.OppCastle->IsDead; }

private:
    RandomSource _seeds;
    RandomPlayer _left, _right;
    Battle _battle;
    std::optional<Mission_ENDREASON> _verdict;
};
