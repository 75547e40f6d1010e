/*
 * Carries out what GameManager asks for once the main base has loaded, working from the profile in
 * Game::Client and from counters kept as analytics tags. Popups and sections go through
 * GUIManager, and corrected trophies through PacketManager. The greeting belongs to the first
 * arrival of a run, the other steps to each arrival.
 */
#include "app/BaseArrival.h"

#include <algorithm>

#include "battle/Mission.h"
#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"

namespace {

constexpr int kLaunchesBeforeNameOffer = 5;
constexpr int kWinsBeforeRating = 5;
constexpr int kLaunchesBetweenRatings = 3;

// GameManager raises this tag before it loads the base, so the first launch already reads 1.
int Launches()
{
    return ZolmarAnalytics::GetTag(TAGS::sessions, 0);
}

// A tag of -1 means that the question is still open. Outside the World region consent is recorded
// without asking, and a tutorial at step 1 is moved on to 2.
void SettlePrivacy()
{
    if (ZolmarAnalytics::GetTag(TAGS::gdpr_consent, -1) != -1)
        return;
    if (GameDic::Store.Region == MarketRegion::World)
        return GUIManager::ShowPopup(POPUP::PrivacyPolicy);
    ZolmarAnalytics::SetTag(TAGS::gdpr_consent, 1);
    if (ZolmarAnalytics::GetTag(TAGS::tut_steps, -1) == 1)
        ZolmarAnalytics::SetTag(TAGS::tut_steps, 2);
}

} // namespace

void BaseArrival::GreetOncePerLaunch()
{
    const std::string& giftCode = CommonDB::Consts::GiftCode;
    if (Launches() > 1 && giftCode != "none" && giftCode != Game::Client.gift_code)
        GUIManager::ShowPopup(POPUP::GiftCode);
    SettlePrivacy();
    PacketManager::ClientLaterUpdate();
}

void BaseArrival::OfferNameChange()
{
    if (Launches() > kLaunchesBeforeNameOffer && Game::Client.IsDefaultName())
        GUIManager::ShowPopup(POPUP::ChangeName);
}

void BaseArrival::WriteOffTrophyDebt()
{
    GameClient& player = Game::Client;
    if (player.trophy >= 0 && player.wt_trophy >= 0)
        return;
    // A trophy of -3 beside a wt_trophy of 20 becomes 0 and 20, and both fields are sent.
    player.trophy = std::max(player.trophy, 0);
    player.wt_trophy = std::max(player.wt_trophy, 0);
    PacketManager::ClientUpdate({"trophy", "wt_trophy"});
}

void BaseArrival::ShowScreenAfter(OperationKind lastBattle)
{
    if (lastBattle == OperationKind::MainCampaign)
        return GUIManager::GoToSection(SECTION::Campaign);
    // A challenge whose end time is still ahead falls through to the home screen and its popup.
    if (lastBattle == OperationKind::DailyChallenge && Game::Client.dc_end_time <= Game::CurrentTimeRough())
        return GUIManager::GoToSection(SECTION::DailyChallenge);

    GUIManager::GoToSection(SECTION::Home);
    if (lastBattle == OperationKind::DailyChallenge)
        GUIManager::ShowPopup(POPUP::SinglePlayerOperations);
    else if (lastBattle == OperationKind::PlayVsFriend)
        GUIManager::ShowPopup(POPUP::PlayVSFriend);
}

void BaseArrival::RateUsDialog()
{
    const bool isHappy = Mission::MissionTrophy > 0 && ZolmarAnalytics::GetTag(TAGS::win_no, 0) >= kWinsBeforeRating;
    // The remainder of 1 lets launches 1, 4, 7 and so on through.
    if (isHappy && ZolmarAnalytics::GetTag(TAGS::rate_us, 0) == 0 && Launches() % kLaunchesBetweenRatings == 1)
        GUIManager::ShowPopup(POPUP::RateUs);
}
