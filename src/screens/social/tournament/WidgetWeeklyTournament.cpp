/*
 * Runs the weekly tournament screen: it shows the event, lives, chests and best players, and
 * starts battles or opens chests. SetData requests fresh tournament data and the leaderboard.
 * TournamentManager::Updated then leads to ShowTournament, which sets the texts and the target of
 * the chest ring, while UpdateGUIInfo redraws the counts and countdowns. The ring itself moves in
 * Update, and only after SettledDown has marked the screen as in place.
 */
#include "screens/social/tournament/WidgetWeeklyTournament.h"

#include <algorithm>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/collectables/ChestIcons.h"
#include "link/PacketManager.h"
#include "screens/chests/GUIOpeningChest.h"
#include "screens/social/leaderboard/LeaderBoardList.h"
#include "services/tournament/TournamentManager.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(WidgetWeeklyTournament);

namespace {

using Rules = WeeklyTournamentData;

constexpr int kBoard = GUILeaderBoardItemContainer::kWeeklyBoard;
constexpr float kRingSpeed = 2;
constexpr float kToastSeconds = 2;

void Refuse(Dic reason)
{
    GUIManager::ShowToast(GameDic::tr(reason), kToastSeconds);
}

std::string Countdown(Dic text, int seconds)
{
    return Format(GameDic::tr(text), GUIManager::TimeToStringEn(seconds, ""));
}

} // namespace

void WidgetWeeklyTournament::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    SetActive(lblDebug, Game::IsDebugging());
    SetRingFill(0);
    // A negative score is raised to 0 before any label shows it.
    Game::Client.wt_trophy = std::max(Game::Client.wt_trophy, 0);
    TournamentManager::UpdateTournament(Guard([this] { UpdateGUIInfo(); }));
    // Holds the ring at zero until the screen has slid in again; otherwise it would fill during
    // the slide.
    settedDown = false;
    topPlayers->Load(kBoard);
}

void WidgetWeeklyTournament::SettledDown()
{
    SlidingScreen::SettledDown();
    // The ring starts from empty, so the player sees it fill.
    SetRingFill(0);
    effFill->Play("Flash");
    settedDown = true;
}

void WidgetWeeklyTournament::UpdateGUIInfo()
{
    SlidingScreen::UpdateGUIInfo();
    lblTrophy->SetText(Format("{0:N0}", Game::Client.wt_trophy));
    ShowLives();
    ShowChests();
    ShowEventTime();
}

void WidgetWeeklyTournament::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    // The countdowns are worked out anew at each refresh, so they need one every second to tick.
    RefreshesEverySecond = true;
    layout.Sibling(topPlayers);
    layout.Link("lblDebug", lblDebug);
    layout.Link("lblTourName", lblTourName);
    layout.Link("lblTourDescription", lblTourDescription);
    layout.Link("lblNextEventTimer", lblNextEventTimer);
    layout.Link("lblLifeCount", lblLifeCount);
    layout.Link("lblLifeTimer", lblLifeTimer);
    layout.Link("lblRemainingChests", lblRemainingChests);
    layout.Link("lblTrophy", lblTrophy);
    layout.Link("lblChestNotifCount", lblChestNotifCount);
    layout.Link("btnStartBattle", btnStartBattle);
    layout.Link("effFill", effFill);
    layout.Link("slcChest", slcChest);
    layout.Link("iconChest", iconChest);
    layout.Link("objChestNotif", objChestNotif);
    layout.Link("tranChestFillEffect", tranChestFillEffect);
    layout.OnClick("btnStartBattle", &WidgetWeeklyTournament::btnStartBattle_clicked);
    layout.OnClick("btnChest", &WidgetWeeklyTournament::btnChest_clicked);
    layout.OnClick("btnLeaderboard", &WidgetWeeklyTournament::btnLeaderboard_clicked);
    Listen(TournamentManager::Updated, [this] { ShowTournament(); });
}

void WidgetWeeklyTournament::Update()
{
    SlidingScreen::Update();
    // Each frame closes a share of the remaining gap, so the ring slows as it nears its target.
    // With a frame of 0.05 seconds the share is 2 * 0.05 = 0.1: toward a target of 0.5 the fill
    // goes from 0 to 0.05, then to 0.095.
    if (settedDown)
        SetRingFill(Lerp(slcChest->FillAmount(), finalFillAmount, kRingSpeed * Time::Delta()));
}

void WidgetWeeklyTournament::btnStartBattle_clicked()
{
    // The checks run in this order because the version check reads the tournament, which is null
    // until one is featured. Each failed check ends the attempt with its own notice.
    const WeeklyTournamentData* tournament = TournamentManager::Featured();
    if (!tournament)
        return Refuse(Dic::no_connection);
    if (!TournamentManager::IsRunning())
        return Refuse(Dic::wt_event_not_started);
    if (Game::Version < tournament->ReleaseVersion)
        return Refuse(Dic::gameversion_is_low);
    // Having no life left is not refused with a toast; the player is offered one more.
    if (Rules::LifeCount() <= 0)
        return GUIManager::ShowPopup(POPUP::RechargeLife);

    GUIManager::HideAllPopups();
    MissionManager::ShowOnlineSearch(OperationKind::WeeklyTournament, "");
}

void WidgetWeeklyTournament::btnChest_clicked()
{
    if (Rules::UnOpenedChests() <= 0)
        return;
    // The count goes up before ClientUpdate is told of the field, so the update includes this
    // chest.
    ++Game::Client.wt_chest_opened;
    GUIOpeningChest::StartOpening(Rules::ChestUID, -1, OpenChestReason::WeeklyTournament);
    PacketManager::ClientUpdate({"wt_chest_opened"});
}

void WidgetWeeklyTournament::btnLeaderboard_clicked()
{
    // The board number travels as text, here "1", and the pop-up parses it back from its first
    // data field.
    GUIManager::ShowPopup(POPUP::LeaderBoard, Format("{0}", kBoard));
}

void WidgetWeeklyTournament::ShowTournament()
{
    lblDebug->SetText(TournamentManager::DebugText());
    // Only the target is set here; Update brings the ring to it.
    finalFillAmount = TournamentManager::ChestFill();
    btnStartBattle->SetNormalColor({1, 1, 1, TournamentManager::StartButtonAlpha()});
    // With no featured tournament, the name and description keep their last text.
    if (const WeeklyTournamentData* tournament = TournamentManager::Featured()) {
        lblTourName->SetText(tournament->Name);
        lblTourDescription->SetText(tournament->Description);
    }
}

void WidgetWeeklyTournament::ShowLives()
{
    const int lives = Rules::LifeCount();
    lblLifeCount->SetText(Format("{0}", lives));
    // At the full count no further life is on its way, so there is nothing to count down to.
    if (lives == Rules::MaxLifeCount)
        return lblLifeTimer->SetText(GameDic::tr(Dic::life_full));

    // The time since wt_life_time, less the part already turned into whole lives. If LifeRegDur
    // were 100 and 250 seconds had passed, 2 lives would use up 200, leaving 50 toward the next
    // and 50 on the timer.
    const int towardNextLife = Game::CurrentTimeRough() - Game::Client.wt_life_time - lives * Rules::LifeRegDur;
    lblLifeTimer->SetText(Countdown(Dic::life_timer, Rules::LifeRegDur - towardNextLife));
}

void WidgetWeeklyTournament::ShowChests()
{
    iconChest->SetSpriteName(ClosedChestIcon(CommonDB::Chests[Rules::ChestUID].SprNo));
    lblRemainingChests->SetText(Format("{0}/{1}", Rules::RemainingChests(), Rules::MaxChestCount));
    const int unopened = Rules::UnOpenedChests();
    objChestNotif->SetActive(unopened > 0);
    lblChestNotifCount->SetText(Format("{0}", unopened));
}

void WidgetWeeklyTournament::ShowEventTime()
{
    // A negative id means there is no tournament to count down for.
    if (TournamentManager::TournamentId < 0)
        return lblNextEventTimer->SetText("-");
    // The same NextEventTime serves both cases: the end of a running tournament, or else the start
    // of the next.
    const Dic text = TournamentManager::IsRunning() ? Dic::wt_end_tour : Dic::wt_next_tour;
    lblNextEventTimer->SetText(Countdown(text, TournamentManager::NextEventTime - Game::CurrentTimeRough()));
}

void WidgetWeeklyTournament::SetRingFill(float fill)
{
    slcChest->SetFillAmount(fill);
    // Turns the effect along with the fill: 0 gives 90 degrees, 0.25 gives 0, and a full ring
    // gives -270, one whole turn from the start.
    tranChestFillEffect->SetLocalEulerAngles({0, 0, 90 - 360 * fill});
}
