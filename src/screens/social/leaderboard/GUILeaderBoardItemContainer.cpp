/*
 * Fills one player row with name, level, score, portrait and rank, and switches its cups, waiting
 * spinners, online light and highlight. Initialize sets the whole row and ends with it offline and
 * unmarked, so SetOnline and SetHighlighted have to be called after it.
 */
#include "screens/social/leaderboard/GUILeaderBoardItemContainer.h"

#include "core/database/CommonDB.h"
#include "core/settings/GameColors.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"
#include "screens/social/PlayerSummary.h"

REGISTER_COMPONENT(GUILeaderBoardItemContainer);

namespace {

constexpr int kMedalCount = 3;

} // namespace

void GUILeaderBoardItemContainer::Initialize(int no, const PlayerSummary& player, bool hideWaitings, int leaderboardNo)
{
    Id = player.id;
    Object().SetActive(true);
    if (no > 0)
        ShowRank(no);
    lblClientName->SetText(GUIManager::LangFix(player.name));
    lblClientLevel->SetText(Format("{0}", CommonDB::XPToLevel(player.xp)));
    lblClientScore->SetText(Format("{0:N0}", player.trophy));
    iconClientAvatar->SetSpriteName(GUIFiller::AvatarSprite(player.avatar_no));
    // Any other board number leaves both cups as they were.
    if (leaderboardNo == kTrophyBoard || leaderboardNo == kWeeklyBoard) {
        SetActive(iconQBCup, leaderboardNo == kTrophyBoard);
        SetActive(iconWTCup, leaderboardNo == kWeeklyBoard);
    }
    for (SceneObject* spinner : Waitings)
        spinner->SetActive(!hideWaitings);
    // Rows are filled again for other players, so the marks of the last one must not stay.
    SetOnline(false);
    SetHighlighted(false);
}

void GUILeaderBoardItemContainer::SetOnline(bool online)
{
    // The light and its glow are linked only if the layout has them, so iconOnline may be null
    // here.
    if (iconOnline)
        iconOnline->SetColor(online ? GameColors::Online : GameColors::OffLine);
    SetActive(_onlineGlow, online);
}

void GUILeaderBoardItemContainer::SetHighlighted(bool highlighted)
{
    _highlight->SetActive(highlighted);
}

void GUILeaderBoardItemContainer::Bind(Binder& layout)
{
    layout.Link("lblNo", lblNo);
    layout.Link("lblClientName", lblClientName);
    layout.Link("lblClientScore", lblClientScore);
    layout.Link("lblClientLevel", lblClientLevel);
    layout.Link("iconClientAvatar", iconClientAvatar);
    layout.Link("iconQBCup", iconQBCup);
    layout.Link("iconWTCup", iconWTCup);
    layout.Link("Waitings", Waitings);
    layout.Link("Medal", _medal);
    layout.Link("Highlight", _highlight);
    layout.LinkIfPresent("iconOnline", iconOnline);
    layout.LinkIfPresent("Online Glow", _onlineGlow);
}

void GUILeaderBoardItemContainer::ShowRank(int no)
{
    // The dot follows the number in the direction of reading.
    lblNo->SetText(Format(Canvas::IsRightToLeft() ? ".{0}" : "{0}.", no));
    // The first three ranks show a medal in place of the number: 3 hides the label and picks
    // "medal-3", while 4 shows the label as "4." or, read from right to left, ".4".
    SetActive(lblNo, no > kMedalCount);
    _medal->SetSpriteName(no > kMedalCount ? "" : Format("medal-{0}", no));
}
