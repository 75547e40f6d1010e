/*
 * Runs the home screen and times its refreshes against the animations that follow a battle.
 * SetData chooses between showing the chests at once and celebrating a win; UpdateGUIInfo then
 * runs every second and redraws the rest, but touches the victory chest and the slots only while
 * their flags are set. Each flag stays clear during its animation, and the animation's end sets it
 * and redraws that display. A new animation must do the same, or the display would give the result
 * away early or stay frozen.
 */
#include "screens/home/WidgetHome.h"

#include <exception>
#include <string>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/cards/Upgrades.h"
#include "gui/collectables/ChestIcons.h"
#include "gui/topbar/GUIFiller.h"
#include "link/RealtimeManager.h"
#include "link/economy/SaleCard.h"
#include "screens/chests/ChestAnimation.h"
#include "screens/home/ChestSlotRow.h"
#include "screens/home/DailyChestTile.h"
#include "screens/home/VictoryChestTile.h"
#include "screens/home/WidgetOperations.h"
#include "screens/shop/WidgetShop.h"
#include "services/ads/VideoADManager.h"
#include "services/quests/QuestManager.h"
#include "services/tournament/TournamentManager.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"

REGISTER_COMPONENT(WidgetHome);

namespace {

/// Seconds from the return from a battle to the victory stars, with a new chest and without.
constexpr float kChestDropTime = 2, kShortPause = 0.5f;

void ShowCount(Label& badge, int count)
{
    badge.SetText(std::to_string(count));
    SetActive(&badge, count > 0);
}

/// Covers a button until the player has reached a level, and says which.
void LockBelow(SceneObject& lock, int minLevel)
{
    lock.SetActive(Game::Client.level() < minLevel);
    lock.GetInChildren<Label>()->SetText(Format(GameDic::tr(Dic::level), minLevel));
}

} // namespace

void WidgetHome::SetData(std::string_view serializedData)
{
    // Holds both chest displays still until the code below has chosen how to show them.
    _updateVictoryChest = _updateChestSlots = false;
    SlidingScreen::SetData(serializedData);
    SetActive(objNorouz, Consts::SpecialEvent == "Noruz");
    SetActive(btnZolmarGames, CommonDB::OurGames.Count() > 0);

    VideoADManager::ReloadAllSystems();
    SetActive(MissionManager::MissionCam, false);
    Time::SetScale(1);
    // The level is tested first, so DailyChallengeNotif isn't called for a player below it.
    SetActive(objNotifSinglePlayer,
              Game::Client.level() >= UIblock::SinglePlayerMinLevel && WidgetOperations::DailyChallengeNotif(true));
    TournamentManager::UpdateTournament();
    // Red until a refresh finds RealtimeManager::Connected set.
    ShowLinkLight(false);
    RealtimeManager::Connect();

    if (_firstTimeInit)
        _chestSlots->InitializeChestSlots();
    _firstTimeInit = false;
    _chestSlots->SetDataChestSlots();
    SetActive(chestAnimation, false);

    if (GUIManager::PrevSection == SECTION::LoadMission)
        ShowBattleRewards();
    else
        ShowChestsAtOnce();
    // Comes last, because the refresh in ShowChestsAtOnce shows the tip of a ready chest again.
    // The next refresh then brings it in.
    _dailyChest->HideTip();
    _victoryChest->HideTip();
}

void WidgetHome::UpdateGUIInfo()
{
    SlidingScreen::UpdateGUIInfo();
    ShowArena();
    GUIFiller::UpdateClientLevel();
    GUIFiller::UpdateClientName();

    if (_updateVictoryChest)
        _victoryChest->UpdateVictoryChest();
    // No animation leads to the daily chest, so it needs no flag.
    _dailyChest->Refresh();
    if (_updateChestSlots)
        _chestSlots->Refresh();

    ShowUpgradeCounts();
    ShowSale();
    if (RealtimeManager::Connected)
        ShowLinkLight(true);
    SetActive(objQuestNotif, QuestManager::AnyQuestIsFinished());
    ShowLocks();
}

// The animation's Arrived event leads to UpdateChestSlots, which sets the flag again and redraws.
void WidgetHome::ShowAddingChestToChestSlot(int sprNo)
{
    _updateChestSlots = false;
    chestAnimation->iconChest->SetSpriteName(ClosedChestIcon(sprNo));
    chestAnimation->Play();
}

void WidgetHome::UpdateChestSlots()
{
    // The flag must be set first, or the refresh would skip the slots.
    _updateChestSlots = true;
    UpdateGUIInfo();
}

void WidgetHome::ShowMovingStars(float delay)
{
    StartCoroutine(MoveStars(delay));
}

void WidgetHome::ShowWeeklyTournament()
{
    // The player may have gone elsewhere while the chest dropped.
    if (GUIManager::SectionNow() == SECTION::Home)
        GUIManager::GoToSection(SECTION::WeeklyTournament);
}

void WidgetHome::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    RefreshesEverySecond = true;
    layout.Link("lblTrophy", lblTrophy);
    layout.Link("lblArenaName", lblArenaName);
    layout.Link("iconAvatar", iconAvatar);
    layout.Link("iconArena", iconArena);
    layout.Link("lblUpgradeCards", lblUpgradeCards);
    layout.Link("lblUpgradeHQ", lblUpgradeHQ);
    layout.Link("lblSaleNotif", lblSaleNotif);
    layout.Link("lblSaleTime", lblSaleTime);
    layout.Link("objNotifSinglePlayer", objNotifSinglePlayer);
    layout.Link("objQuestNotif", objQuestNotif);
    layout.Link("objNorouz", objNorouz);
    layout.Link("btnZolmarGames", btnZolmarGames);
    layout.Link("iconGreenLights", iconGreenLights);
    layout.Link("iconRedLights", iconRedLights);
    layout.Link("objBlockSinglePlayer", objBlockSinglePlayer);
    layout.Link("objBlockMultiPlayer", objBlockMultiPlayer);
    layout.Link("objBlockLeaderboard", objBlockLeaderboard);
    layout.Link("objBlockAlliance", objBlockAlliance);
    layout.Link("objBlockHQ", objBlockHQ);
    layout.Link("objBlockShop", objBlockShop);
    layout.Link("ChestSlots", _chestSlots);
    layout.Link("DailyChest", _dailyChest);
    layout.Link("VictoryChest", _victoryChest);
    layout.Link("chestAnimation", chestAnimation);
    layout.OnClick("btnAttack", &WidgetHome::btnAttack_Clicked);
    layout.OnClick("btnZolmarGames", &WidgetHome::btnZolmarGames_Clicked);

    Listen(chestAnimation->Arrived, [this] { UpdateChestSlots(); });
    Listen(GUIFiller::ClientAvatarUpdated, [this](const std::string& sprite) { iconAvatar->SetSpriteName(sprite); });
}

// Stops a star flight left from an earlier visit, which would otherwise set _updateVictoryChest
// again in the middle of a new one.
void WidgetHome::OnEnable()
{
    StopAllCoroutines();
    _updateVictoryChest = _updateChestSlots = false;
}

void WidgetHome::btnAttack_Clicked()
{
    MissionManager::ShowOnlineSearch(OperationKind::QuickBattle, "");
}

void WidgetHome::btnZolmarGames_Clicked()
{
    ZolmarAnalytics::AddTag(TAGS::ZG_Clicked, 1);
    GUIManager::ShowPopup(POPUP::OurGames);
}

// Takes a positive MissionTrophy as a win; anything else shows the chests with no animation.
void WidgetHome::ShowBattleRewards()
{
    float delay = kShortPause;
    if (Mission::MissionTrophy > 0)
        delay = CelebrateWin();
    else
        ShowChestsAtOnce();

    // With a new chest this waits 2 - 0.5 = 1.5 seconds, and without one 0, so the tournament
    // opens after the chest has had time to drop.
    if (Mission::OppKind == OperationKind::WeeklyTournament)
        Invoke(delay - kShortPause, [this] { ShowWeeklyTournament(); });
}

// Chest and stars run one after the other: with a new chest the stars wait 2 seconds, and without
// one half a second. Stars fly just for a quick battle outside the rest period; otherwise the
// victory chest is redrawn at once.
float WidgetHome::CelebrateWin()
{
    // UpdateChestSlots redraws the whole screen, but _updateVictoryChest is still clear here, so
    // the victory bar keeps its old count until the stars land.
    if (Mission::MissionChest)
        ShowAddingChestToChestSlot(Mission::MissionChest->SprNo);
    else
        UpdateChestSlots();

    const float delay = Mission::MissionChest ? kChestDropTime : kShortPause;
    if (Mission::OppKind == OperationKind::QuickBattle && !VictoryChestTile::IsCoolingDown()) {
        ShowMovingStars(delay);
    } else {
        _victoryChest->UpdateVictoryChest();
        _updateVictoryChest = true;
    }
    return delay;
}

void WidgetHome::ShowChestsAtOnce()
{
    _updateVictoryChest = true;
    UpdateChestSlots();
}

// Runs over many frames: the wait, the flight, then the redraw. If OnEnable stops it midway, the
// flag stays clear until something else sets it.
Routine WidgetHome::MoveStars(float delay)
{
    _updateVictoryChest = false;
    co_await Seconds{delay};
    Routine flight = _victoryChest->FlyStars();
    co_await flight;
    _updateVictoryChest = true;
    // Redraws now rather than at the next one-second refresh.
    _victoryChest->UpdateVictoryChest();
}

void WidgetHome::ShowArena()
{
    const ArenaData& arena = CommonDB::Arenas[CommonDB::TrophyToArena(Game::Client.trophy)];
    lblTrophy->SetText(Format("{0:N0}", Game::Client.trophy));
    lblArenaName->SetText(arena.Name);
    iconArena->SetSpriteName(Format("Mission ({0})", arena.SprNo));
}

void WidgetHome::ShowUpgradeCounts()
{
    ShowCount(*lblUpgradeCards, CountAffordableUpgrades());
    // The headquarters is a single card, so its badge shows 1 or hides.
    ShowCount(*lblUpgradeHQ, HasPartsToUpgrade(Game::Client.units_data[CommonDB::CastleCardUID]) ? 1 : 0);
}

// An exception must not leave this method, as UpdateGUIInfo would then skip the link light, the
// quest notice and the locks. The time comes first, so it may be updated even when the offer can't
// be loaded.
void WidgetHome::ShowSale()
{
    try {
        lblSaleTime->SetText(WidgetShop::SaleFinishTime());
        // A sale whose tag is missing or damaged leaves the notice as it is.
        if (const std::optional<SaleCard> offer = SaleCard::Load(0))
            SetActive(lblSaleNotif, !offer->bought);
    } catch (const std::exception&) {
        // And so does anything else that fails here.
    }
}

void WidgetHome::ShowLinkLight(bool connected)
{
    SetActive(iconGreenLights, connected);
    SetActive(iconRedLights, !connected);
}

void WidgetHome::ShowLocks()
{
    LockBelow(*objBlockSinglePlayer, UIblock::SinglePlayerMinLevel);
    LockBelow(*objBlockMultiPlayer, UIblock::MultiPlayerMinLevel);
    LockBelow(*objBlockLeaderboard, UIblock::LeaderboardMinLevel);
    LockBelow(*objBlockAlliance, UIblock::AllianceMinLevel);
    LockBelow(*objBlockShop, UIblock::ShopMinLevel);

    const ClientUnit& headquarters = Game::Client.units_data[CommonDB::CastleCardUID];
    // Goes by the card and not by the player's level: the first part gained, or a card level above
    // 1, lifts it.
    SetActive(objBlockHQ, headquarters.Level == 1 && headquarters.Parts == 0);
}
