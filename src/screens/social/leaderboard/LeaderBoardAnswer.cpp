/*
 * Turns the server's JSON list into the player's own rank and the ranked players.
 */
#include "screens/social/leaderboard/LeaderBoardAnswer.h"

#include <span>
#include <stdexcept>

#include "engine/net/JsonRecord.h"

LeaderBoardAnswer LeaderBoardAnswer::Parse(std::string_view text)
{
    const std::vector<JsonRecord> records = JsonRecord::ParseList(text);
    if (records.empty())
        throw std::runtime_error("the list is empty");

    LeaderBoardAnswer answer;
    answer.myRank = records.front().Int("myRank");
    // The first record holds only the rank; with no further records, players stays empty.
    for (const JsonRecord& record : std::span(records).subspan(1))
        answer.players.push_back(PlayerSummary::Read(record));
    return answer;
}
