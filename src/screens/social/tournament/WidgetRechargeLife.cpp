/*
 * Sells one tournament life for gold or offers a video for it. The gold path closes the pop-up,
 * checks and takes the price, moves the life clock back and reports both changed fields to the
 * server.
 */
#include "screens/social/tournament/WidgetRechargeLife.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "services/ads/VideoADManager.h"

REGISTER_COMPONENT(WidgetRechargeLife);

void WidgetRechargeLife::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    lblGoldAmount->SetText(Format("{0:N0}", WeeklyTournamentData::LifeRechargeCost));
    lblGoldAmount->SetColor(GUIManager::GoldColor(WeeklyTournamentData::LifeRechargeCost));
}

void WidgetRechargeLife::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("lblGoldAmount", lblGoldAmount);
    layout.OnClick("btnSpendGold", &WidgetRechargeLife::btnSpendGold_Clicked);
    layout.OnClick("btnShowVideo", &WidgetRechargeLife::btnShowVideo_Clicked);
}

void WidgetRechargeLife::btnSpendGold_Clicked()
{
    if (IsLeaving())
        return;
    // The pop-up closes before the gold is checked, so it is gone even if RequireGold refuses.
    GUIManager::GoBacK();
    if (!GUIManager::RequireGold(WeeklyTournamentData::LifeRechargeCost))
        return;

    Game::Client.gold -= WeeklyTournamentData::LifeRechargeCost;
    // Lives are counted from this moment, so one more has grown back.
    Game::Client.wt_life_time -= WeeklyTournamentData::LifeRegDur;
    PacketManager::ClientUpdate({"gold", "wt_life_time"});
    Audio::PlayInterfaceSound("purchase");
}

void WidgetRechargeLife::btnShowVideo_Clicked()
{
    VideoADManager::ShowRewardVideo(ADReason::WTLife);
}
