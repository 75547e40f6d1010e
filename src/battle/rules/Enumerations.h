#pragma once

/// Whose a unit is, as this device sees it.
enum class Team { Player, Opponent };

/// The rule set. Every battle is CastleDefence.
enum class GameMode { EndLine, CastleDefence };

enum class Mission_ENDREASON { TimeUp, PlayerWon, OpponentWon, PlayerTimeOut, OpponentTimeOut };

constexpr Team OtherTeam(Team team)
{
    return team == Team::Player ? Team::Opponent : Team::Player;
}
