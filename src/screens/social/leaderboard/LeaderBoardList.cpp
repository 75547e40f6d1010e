/*
 * Requests one leaderboard from the server and shows it in a pool of rows, with the player's own
 * score and rank above. Load clears the view when the board changes, then sends the request; the
 * answer is parsed and passed to UpdateLeaderBoard, which fills the labels and the rows.
 */
#include "screens/social/leaderboard/LeaderBoardList.h"

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "link/PacketManager.h"
#include "link/queue/ReadReply.h"
#include "screens/social/leaderboard/LeaderBoardAnswer.h"

REGISTER_COMPONENT(LeaderBoardList);

void LeaderBoardList::Load(int boardNo)
{
    if (boardNo != leaderboardNo) {
        leaderboardNo = boardNo;
        lblMyScore->SetText("-");
        lblMyRank->SetText("-");
        // An empty answer puts each row in its waiting state, and its rank of 0 highlights none,
        // as rows count from 1.
        ShowRows({});
    }

    const auto answered = [this, boardNo](const Reply& reply) {
        const auto answer = ReadReply(reply, LeaderBoardAnswer::Parse, "Unable To Load Leaderboard! ");
        // The player may have changed boards since asking; a late answer for the earlier one must
        // not overwrite the rows.
        if (!answer || boardNo != leaderboardNo)
            return;
        ZolmarDebug::Log(*reply);
        UpdateLeaderBoard(*answer);
    };
    PacketManager::LeaderBoard(boardNo, MaxTopPlayerCnt, Guard(answered));
}

void LeaderBoardList::Bind(Binder& layout)
{
    layout.Field("MaxTopPlayerCnt", MaxTopPlayerCnt);
    layout.Link("lblMyScore", lblMyScore);
    layout.Link("lblMyRank", lblMyRank);
    TopPlayers.Bind(layout, "PlayerRow");
    // The rank on show was that of the replaced account.
    Listen(PacketManager::AccountRestored, [this] { leaderboardNo = -1; });
}

void LeaderBoardList::ShowRows(const LeaderBoardAnswer& answer)
{
    int rank = 0;
    for (GUILeaderBoardItemContainer* row : TopPlayers.Show(MaxTopPlayerCnt)) {
        const bool isTaken = rank < std::ssize(answer.players);
        const PlayerSummary player = isTaken ? answer.players[rank] : PlayerSummary();
        // The rank is raised here, after it has served as the index: players[0] becomes rank 1.
        // Rows beyond the answer get a blank player and keep their spinners.
        row->Initialize(++rank, player, isTaken, leaderboardNo);
        row->SetHighlighted(rank == answer.myRank);
    }
}

void LeaderBoardList::UpdateLeaderBoard(const LeaderBoardAnswer& answer)
{
    const bool isTrophyBoard = leaderboardNo == GUILeaderBoardItemContainer::kTrophyBoard;
    const int myScore = isTrophyBoard ? Game::Client.trophy : Game::Client.wt_trophy;
    lblMyScore->SetText(Format(GameDic::tr(Dic::my_trophy), myScore));
    if (answer.myRank > 0)
        lblMyRank->SetText(Format(GameDic::tr(Dic::my_rank), answer.myRank));
    ShowRows(answer);
}
