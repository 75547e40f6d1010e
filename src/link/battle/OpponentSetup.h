#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/database/Enumerations.h"
#include "engine/base/Random.h"

/// Makes Game::Opponent look like a stranger of the player's strength, and remembers who was met lately.
class OpponentSetup {
public:
    static void CreateAnonymousOpponent(OperationKind kind);
    static void AssignAnonymousNameAndTrophy();
    static void CorrectOppCardLevels(OperationKind kind);

    static void AddToRecentPlayersStack(const std::string& clientId);
    static bool IsRecent(const std::string& clientId);
    static void Reset();

    /// Makes the shuffles repeat from run to run; unless this is called they start from the clock.
    static void Seed(std::uint64_t seed) { rng = RandomSource(seed); }

private:
    static void Shuffle(std::vector<int>& items);

    static inline std::array<std::optional<std::string>, 10> _recentOppStack;
    static inline std::size_t _recentStackIndex = 0;
    /// Apart from the shared generator, which the match id seeds.
    static RandomSource rng;
};
