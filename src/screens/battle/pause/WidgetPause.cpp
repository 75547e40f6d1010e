#include "screens/battle/pause/WidgetPause.h"

#include "core/Game.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "link/RealtimeManager.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "services/career/IncomingMessage.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(WidgetPause);

namespace {

/// Time runs again while the loading screen fades in, and the old battle must not reach its results meanwhile.
void AbandonBattle()
{
    Game::GameState = GameSTATE::MissionEnding;
}

} // namespace

void WidgetPause::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    // The peer would never be ready for the second battle, and that time-out counts as a win.
    btnRestart->SetInteractable(!Mission::IsOnlineOperation());
}

void WidgetPause::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    RefreshesEverySecond = true;
    layout.Link("btnRestart", btnRestart);
    layout.OnClick("btnResume", &WidgetPause::btnResume_Clicked);
    layout.OnClick("btnRestart", &WidgetPause::btnRestart_Clicked);
    layout.OnClick("btnExit", &WidgetPause::btnExit_Clicked);
}

void WidgetPause::OnEnable()
{
    if (!Game::IsOnSplashScreen)
        Time::SetScale(0);
}

void WidgetPause::OnDisable()
{
    if (!Game::IsOnSplashScreen && !IncomingMessage::IsShown())
        Time::SetScale(1);
}

void WidgetPause::btnResume_Clicked()
{
    GUIManager::GoBacK();
}

void WidgetPause::btnRestart_Clicked()
{
    AbandonBattle();
    MissionManager::RestartMission();
}

void WidgetPause::btnExit_Clicked()
{
    AbandonBattle();
    // Nothing more of this match may reach the menus.
    if (Mission::IsOnlineOperation())
        RealtimeManager::Disconnect();
    WidgetLoadMission::ShowLoadScene(WidgetLoadMission::SceneType::MainBase);
}
