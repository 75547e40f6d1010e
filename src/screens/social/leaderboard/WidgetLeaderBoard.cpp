/*
 * Opens the leaderboard pop-up for the board named in its data, with the player's name and
 * portrait, and leaves the rows to the LeaderBoardList beside it.
 */
#include "screens/social/leaderboard/WidgetLeaderBoard.h"

#include "core/Game.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ScrollView.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"
#include "screens/social/leaderboard/LeaderBoardList.h"

REGISTER_COMPONENT(WidgetLeaderBoard);

void WidgetLeaderBoard::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    lblMyName->SetText(GUIManager::LangFix(Game::Client.name));
    _myAvatar->SetSpriteName(GUIFiller::AvatarSprite(Game::Client.avatar_no));

    constexpr int kTrophyBoard = GUILeaderBoardItemContainer::kTrophyBoard;
    // Data that is no number falls back to the trophy board.
    const int board = ParseInt(DataField(0)).value_or(kTrophyBoard);
    _trophyHeading->SetActive(board == kTrophyBoard);
    _weeklyHeading->SetActive(board != kTrophyBoard);
    // Reopening the same board keeps the scroll position; another one starts at its beginning. The
    // comparison has to come before Load, which makes the new board the current one.
    if (board != _list->BoardNo())
        GotoPositionLeaderBoard();
    _list->Load(board);
}

void WidgetLeaderBoard::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Sibling(_list);
    layout.Link("scrlLeaderBoard", scrlLeaderBoard);
    layout.Link("lblMyName", lblMyName);
    layout.Link("iconMyAvatar", _myAvatar);
    layout.Link("Trophy Heading", _trophyHeading);
    layout.Link("Weekly Heading", _weeklyHeading);
}

void WidgetLeaderBoard::GotoPositionLeaderBoard()
{
    scrlLeaderBoard->SetValue(0);
}
