/*
 * Settles a finished battle and presents the outcome. SetData reads the end reason from its first
 * data field, has PacketManager turn it into a Settlement, and spreads that over Mission, the
 * reward labels and the ceremony that animates the screen. The button's handler later closes the
 * connection, may show an interstitial, and returns to the base by way of the loading screen.
 */
#include "screens/battle/results/WidgetMissionEnding.h"

#include "battle/Mission.h"
#include "battle/rules/units/CastleController.h"
#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/collectables/ChestIcons.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "screens/battle/results/ResultsCeremony.h"
#include "services/ads/VideoADManager.h"

REGISTER_COMPONENT(WidgetMissionEnding);

namespace {

bool IsRanked(OperationKind kind)
{
    return kind == OperationKind::QuickBattle || kind == OperationKind::WeeklyTournament;
}

// Wider than IsRanked: the main campaign and the daily challenge can show an ad too, though they
// give no chest or trophies here.
bool AllowsInterstitial(OperationKind kind)
{
    return IsRanked(kind) || kind == OperationKind::MainCampaign || kind == OperationKind::DailyChallenge;
}

// A null castle counts as 0, which leaves its bar empty.
float HealthOf(const CastleController* castle)
{
    return castle ? castle->HealthFraction() : 0;
}

} // namespace

void WidgetMissionEnding::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    ShowBothSides();

    // Text that does not parse becomes -1. The settlement is still asked for with that value.
    const auto reason = static_cast<Mission_ENDREASON>(ParseInt(DataField(0)).value_or(-1));
    const Settlement settlement = PacketManager::MissionFinished(reason);
    // Kept beyond this call, because GoMainBase_Clicked hands it to the interstitial.
    Result = settlement.result;
    Mission::MissionTrophy = settlement.trophyChange;
    Mission::MissionChest = settlement.chest;
    ShowRewards(settlement);

    // Runs even if no sequence follows, so that nothing of an earlier battle's ceremony stays up.
    _ceremony->Reset();
    // A value without a name in the enum starts no sequence.
    if (!EnumName(reason).empty())
        _ceremony->Play(Result);
}

void WidgetMissionEnding::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    _player.Bind(layout, "Player");
    _opponent.Bind(layout, "Opp");
    layout.Link("HealthBarLeft", HealthBarLeft);
    layout.Link("HealthBarRight", HealthBarRight);
    layout.Link("lblTrophy", lblTrophy);
    layout.Link("lblPrizeMoney", lblPrizeMoney);
    layout.Link("lblKillMoney", lblKillMoney);
    layout.Link("lblChest", lblChest);
    layout.Link("iconChest", iconChest);
    layout.Link("objChestContainer", objChestContainer);
    layout.Link("objNoChestContainer", objNoChestContainer);
    layout.Sibling(_ceremony);
    layout.OnClick("GoMainBase", &WidgetMissionEnding::GoMainBase_Clicked);
}

void WidgetMissionEnding::ShowBothSides()
{
    HealthBarLeft->SetValue(HealthOf(Mission::PlayerCastle));
    HealthBarRight->SetValue(HealthOf(Mission::OppCastle));
    _player.Show(Game::Client);
    _opponent.Show(Game::Opponent);
}

void WidgetMissionEnding::ShowRewards(const Settlement& settlement)
{
    const bool isRanked = IsRanked(Mission::OppKind);
    // Exactly one of the two containers is active, and the trophy label goes with the chest.
    objChestContainer->SetActive(isRanked);
    objNoChestContainer->SetActive(!isRanked);
    SetActive(lblTrophy, isRanked);

    const ChestData* chest = settlement.chest;
    // A null chest falls back to the full-slot icon and text.
    iconChest->SetSpriteName(chest ? ClosedChestIcon(chest->SprNo) : "icon Chest Full");
    lblChest->SetText(chest ? chest->Name : GameDic::tr(Dic::slot_is_full));

    // A loss brings its own minus sign, so only a gain needs one added: 30 reads "+30", -12 reads
    // "-12" and 0 stays "0".
    lblTrophy->SetText(Format("{0}{1:D}", settlement.trophyChange > 0 ? "+" : "", settlement.trophyChange));
    lblPrizeMoney->SetText(Format("+{0}", settlement.prizeMoney));
    lblKillMoney->SetText(Format("+{0}", Mission::MultiKillMoney));
}

void WidgetMissionEnding::GoMainBase_Clicked()
{
    // Called for every kind of battle, whereas the pause screen first asks whether the battle is
    // online.
    RealtimeManager::Disconnect();
    const int interval = CommonDB::ADConfig().IntADMissionCount;
    ZolmarDebug::Log(Format("OppKind:{0} IntAD:{1} MPC:{2}", EnumName(Mission::OppKind), interval,
                            VideoADManager::MissionPlayCounter));
    // Other kinds skip the ad; the loading screen is asked for either way.
    if (AllowsInterstitial(Mission::OppKind))
        VideoADManager::ShowInterstitial(interval, Result);
    WidgetLoadMission::ShowLoadScene(WidgetLoadMission::SceneType::MainBase);
}
