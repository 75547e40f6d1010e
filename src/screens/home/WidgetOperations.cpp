/*
 * Fills a pop-up of game mode buttons and sends each button to its mode. Bind offers six buttons
 * by name and a layout gets handlers just for those it contains, so one class can serve different
 * sets. SetData sets the challenge badge and staggers the entrance of the buttons, while
 * UpdateGUIInfo keeps the wait for the next daily challenge up to date.
 */
#include "screens/home/WidgetOperations.h"

#include <utility>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/motion/GUIRotScaleOpacAdvanced.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(WidgetOperations);

namespace {

void btnQuickBattle_clicked()
{
    MissionManager::ShowOnlineSearch(OperationKind::QuickBattle, "");
}

void btnPlayVsFriend_clicked()
{
    GUIManager::ShowPopup(POPUP::PlayVSFriend);
}

void btnWeeklyTournament_clicked()
{
    GUIManager::GoToSection(SECTION::WeeklyTournament);
}

void btnDailyChallenge_clicked()
{
    GUIManager::GoToSection(SECTION::DailyChallenge);
}

void btnMainCampaign_clicked()
{
    GUIManager::GoToSection(SECTION::Campaign);
}

/// Both campaign tiles lead to the one campaign map.
void btnDefensiveCampaign_clicked()
{
    GUIManager::GoToSection(SECTION::Campaign);
}

} // namespace

// The update runs before the test, because the test reads the end time and chest count that it may
// renew. An end time equal to now already counts as playable. With onlyLevel1, a player who has
// opened the first chest gets false.
bool WidgetOperations::DailyChallengeNotif(bool onlyLevel1)
{
    CommonDB::UpdateDailyChallenge();
    return Game::Client.dc_end_time <= Game::CurrentTimeRough() && (!onlyLevel1 || Game::Client.dc_chest == 0);
}

void WidgetOperations::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    if (objNotifChallenge)
        objNotifChallenge->SetActive(DailyChallengeNotif(false));
    // The order of the list is the order of entry: with both values at 0.2, the buttons start
    // after 0.2, 0.4 and 0.6 seconds, and so on.
    for (std::size_t i = 0; i < mainButtons.size(); ++i)
        mainButtons[i]->Show(delay + interval * static_cast<float>(i));
}

void WidgetOperations::UpdateGUIInfo()
{
    CenteredPopup::UpdateGUIInfo();
    if (!lblDailyRemainingTime)
        return;
    const int now = Game::CurrentTimeRough();
    // Uses the same boundary as DailyChallengeNotif, so the label empties at the moment the
    // challenge opens and a zero or negative wait is not formatted.
    if (Game::Client.dc_end_time <= now)
        return lblDailyRemainingTime->SetText("");
    const std::string wait = GUIManager::TimeToString(Game::Client.dc_end_time - now, "");
    lblDailyRemainingTime->SetText(Format(GameDic::tr(Dic::daily_challenege_wait), wait));
}

void WidgetOperations::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    RefreshesEverySecond = true;
    layout.LinkIfPresent("lblDailyRemainingTime", lblDailyRemainingTime);
    layout.LinkIfPresent("objNotifChallenge", objNotifChallenge);
    layout.Link("mainButtons", mainButtons);
    layout.Field("delay", delay);
    layout.Field("interval", interval);

    Offer(layout, "btnQuickBattle", btnQuickBattle_clicked);
    Offer(layout, "btnPlayVsFriend", btnPlayVsFriend_clicked);
    Offer(layout, "btnWeeklyTournament", btnWeeklyTournament_clicked);
    Offer(layout, "btnDailyChallenge", btnDailyChallenge_clicked);
    Offer(layout, "btnMainCampaign", btnMainCampaign_clicked);
    Offer(layout, "btnDefensiveCampaign", btnDefensiveCampaign_clicked);
}

void WidgetOperations::Offer(Binder& layout, std::string_view buttonName, Action startMode)
{
    Ref<Button> button;
    layout.LinkIfPresent(buttonName, button);
    if (!button)
        return;
    // The handler outlives this call, so it takes startMode by move. The IsLeaving test drops
    // further clicks while the pop-up is on its way out, which would otherwise go back twice.
    Listen(button->Clicked, [this, startMode = std::move(startMode)] {
        if (IsLeaving())
            return;
        // Going back comes first because a mode may open a pop-up of its own, as
        // btnPlayVsFriend_clicked does.
        GUIManager::GoBacK();
        startMode();
    });
}
