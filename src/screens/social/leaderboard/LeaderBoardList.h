#pragma once

#include <cstddef>

#include "engine/scene/Component.h"
#include "screens/social/RowPool.h"
#include "screens/social/leaderboard/GUILeaderBoardItemContainer.h"

class Label;
struct LeaderBoardAnswer;

/// The best players of one board with the player's own score and rank, as the leaderboard and the tournament show them.
class LeaderBoardList final : public Component {
public:
    /// Asks the server. Until it answers, the board shown last keeps its rows and any other shows waiting ones.
    void Load(int boardNo);

    /// The board shown last; -1 before the first.
    int BoardNo() const { return leaderboardNo; }

private:
    static constexpr std::size_t kMostRows = 100;

    void Bind(Binder& layout) override;

    void ShowRows(const LeaderBoardAnswer& answer);
    void UpdateLeaderBoard(const LeaderBoardAnswer& answer);

    RowPool<GUILeaderBoardItemContainer> TopPlayers{kMostRows};
    Ref<Label> lblMyScore, lblMyRank;
    int MaxTopPlayerCnt = kMostRows;
    int leaderboardNo = -1;
};
