#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "screens/social/PlayerSummary.h"

/// The server's answer for one leaderboard.
struct LeaderBoardAnswer {
    /// Throws unless the text is a JSON list that begins with the player's rank.
    static LeaderBoardAnswer Parse(std::string_view text);

    /// 0 or less for a player who is not ranked.
    std::int64_t myRank = 0;
    /// The best first.
    std::vector<PlayerSummary> players;
};
