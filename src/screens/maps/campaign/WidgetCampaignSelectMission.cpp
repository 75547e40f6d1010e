/*
 * Runs the campaign map and turns the win count into gold, a progress bar and a closing effect.
 * SetData pays the gold into the profile straight away and keeps the amount in _goldToShow.
 * SettledDown uses that amount for show alone and sets the target that Update then fills the bar
 * towards.
 */
#include "screens/maps/campaign/WidgetCampaignSelectMission.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/GUIManager.h"
#include "gui/collectables/GUICollectables.h"
#include "link/PacketManager.h"
#include "screens/maps/campaign/GUICampaignScrollItem.h"

REGISTER_COMPONENT(WidgetCampaignSelectMission);

namespace {

/// The share of the bar that fills in a second.
constexpr float kFillSpeed = 0.2f;

} // namespace

void WidgetCampaignSelectMission::SetData(std::string_view serializedData)
{
    MissionMap::SetData(serializedData);
    _goldToShow = PayPrizes();
    // SecondsUntil gives 0 for a time that has passed, so an expired timer starts again from now,
    // while a running one is left as it is.
    if (SecondsUntil(Game::Client.mc_end_time) == 0)
        Game::Client.mc_end_time = Game::CurrentTimeRough() + Consts::DailyChallengeTime;
    // Comes after the payment, so that gold and mc_prize go out together. With one but not the
    // other, a prize could be paid twice or lost.
    PacketManager::ClientUpdate({"gold", "mc_prize", "mc_end_time"});
    ResetScrollview();
}

void WidgetCampaignSelectMission::UpdateGUIInfo()
{
    MissionMap::UpdateGUIInfo();
    const std::string wait = GUIManager::TimeToString(SecondsUntil(Game::Client.mc_end_time), "");
    lblPrizeChests->SetText(Format(GameDic::tr(Dic::prize_chest_wait), wait));
    lblMissionsWon->SetText(Format("{0} / {1}", MissionsWon(), MissionCount()));
}

void WidgetCampaignSelectMission::SettledDown()
{
    // Without a win there is no last won node, and the index below would be -1. As wins are
    // clamped to the mission count, passing this test also means that the count is not zero.
    if (MissionsWon() == 0)
        return;
    desPrgValue = static_cast<float>(MissionsWon()) / static_cast<float>(MissionCount());
    if (_goldToShow > 0) {
        Audio::PlayInterfaceSound("quest-done");
        // The effect starts at the last mission won, and the exchange clears the amount so that
        // settling again does not repeat it.
        GUICollectables::ShowGold(scrollItems[MissionsWon() - 1]->Object().Position(), std::exchange(_goldToShow, 0));
    }
}

void WidgetCampaignSelectMission::Bind(Binder& layout)
{
    MissionMap::Bind(layout);
    layout.Link("prgPrizeChests", prgPrizeChests);
    layout.Link("lblPrizeChests", lblPrizeChests);
    layout.Link("lblMissionsWon", lblMissionsWon);
}

void WidgetCampaignSelectMission::Update()
{
    MissionMap::Update();
    // At 0.2 a second, 5 wins out of 20 fill a quarter of the bar in 1.25 seconds. The minimum
    // stops the last step from passing the target.
    if (const float filled = prgPrizeChests->Value(); filled < desPrgValue)
        prgPrizeChests->SetValue(std::min(desPrgValue, filled + kFillSpeed * Time::Delta()));
}

int WidgetCampaignSelectMission::MissionCount() const
{
    return CommonDB::MainCampaign.Count();
}

int WidgetCampaignSelectMission::MissionsWon() const
{
    // The clamp keeps a win count larger than the table from leading PayPrizes or SettledDown past
    // its end.
    return std::clamp(Game::Client.mc_winno, 0, MissionCount());
}

void WidgetCampaignSelectMission::InitializeNode(SceneObject& node, int missionNo)
{
    node.Get<GUICampaignScrollItem>()->Initialize(CommonDB::MainCampaign[missionNo]);
}

int WidgetCampaignSelectMission::PayPrizes()
{
    GameClient& player = Game::Client;
    int gold = 0;
    // The mc_prize counter is the index of the first unpaid mission. At 2 with 5 wins, missions 2,
    // 3 and 4 are paid and it ends at 5, so a second call pays nothing. A negative value starts
    // from 0.
    for (player.mc_prize = std::max(player.mc_prize, 0); player.mc_prize < MissionsWon(); ++player.mc_prize)
        gold += CommonDB::MainCampaign[player.mc_prize].PrizeGold;
    player.gold += gold;
    return gold;
}
