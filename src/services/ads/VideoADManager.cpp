/*
 * Connects the game to the ad SDK. Start initializes the SDK in a region with ads, its answer
 * loads an interstitial and a rewarded video, and showing either one asks for the next. A rewarded
 * video goes from ShowRewardVideo to the loading pop-up, which calls ShowTapsellRewardAd once one
 * is ready; the SDK's reward event then leads to FinalizeAD, which pays out by CurReason. Init
 * must have set Me before the static methods can reach the network.
 */
#include "services/ads/VideoADManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "services/ads/AdSdk.h"
#include "services/ads/GUILoadingAd.h"

REGISTER_COMPONENT(VideoADManager);

namespace {

/// So high that an interstitial may follow the very first battle.
constexpr int kOverdueBattles = 1000;

bool RegionHasAds()
{
    return GameDic::Store.Region == MarketRegion::Iran;
}

// Call this inside CallNetwork, which turns the throw for missing keys into a log line.
const ADSystemData& NetworkKeys()
{
    const ADSystemData* keys = VideoADManager::ADSystemInfo(ADSystem::Tapsell);
    if (!keys)
        throw std::runtime_error("the database has no keys for the network");
    return *keys;
}

/// A failure of the network never stops the game. False when the call threw.
bool CallNetwork(const Action& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("KXH## Unable to Tapsell : {0}", error.what()));
        return false;
    }
}

void LogAdError(const std::string& message)
{
    ZolmarDebug::LogWarning("Ad Error: " + message);
}

void CountRequest(ADReason reason)
{
    ZolmarAnalytics::AddTag(TAGS::vid_req_ARG0, 1, EnumName(reason));
}

void CloseIfOpen(POPUP popup)
{
    if (GUIManager::PopupNow() == popup)
        GUIManager::GoBacK();
}

} // namespace

void VideoADManager::Init(VideoADManager& self)
{
    Me = &self;
    _finalizeAd = false;
    MissionPlayCounter = RegionHasAds() ? kOverdueBattles : 0;
}

void VideoADManager::ShowRewardVideo(ADReason reason)
{
    CurReason = reason;
    // ADReason::None opens no pop-up, but the request is still counted below.
    if (GUILoadingAd* waiting = GUILoadingAd::Find(); waiting && reason != ADReason::None)
        waiting->Show();
    CountRequest(reason);
}

bool VideoADManager::AnyADSystemAvailable()
{
    return RegionHasAds() && TapsellAvailable();
}

bool VideoADManager::TapsellAvailable()
{
    return Me && Me->tapsellAvailable;
}

const ADSystemData* VideoADManager::ADSystemInfo(ADSystem system)
{
    const auto found = std::ranges::find(CommonDB::AdSystemKeys, system, &ADSystemData::AdSystem);
    // The result points into CommonDB::AdSystemKeys, so it must not be kept across a change to
    // that table.
    return found == CommonDB::AdSystemKeys.end() ? nullptr : &*found;
}

void VideoADManager::ReloadAllSystems()
{
    ZolmarDebug::Log("Reloading Ad Systems", DebugMODE::ExtendedDebug);
    // A rewarded video that is ready ends the call here, so the interstitial is not requested
    // again either.
    if (!Me || !RegionHasAds() || TapsellAvailable())
        return;
    Me->LoadTapsellRewardAd();
    Me->LoadTapsellInterstitial();
}

void VideoADManager::FinalizeAD()
{
    switch (CurReason) {
    case ADReason::Chest:
        CloseIfOpen(POPUP::Shop);
        PacketManager::ShopAdReward(CurReason);
        break;
    case ADReason::WTLife:
        CloseIfOpen(POPUP::RechargeLife);
        Game::Client.wt_life_time -= WeeklyTournamentData::LifeRegDur;
        PacketManager::ClientUpdate({"wt_life_time"});
        break;
    case ADReason::SpinWheel:
        SpinEarned.emit();
        break;
    default:
        PacketManager::ShopAdReward(CurReason);
        break;
    }
    ReloadAllSystems();
    if (GUILoadingAd* waiting = GUILoadingAd::Find())
        waiting->Hide();
}

void VideoADManager::FinalizeADLater(ADReason reason)
{
    CurReason = reason;
    _finalizeAd = true;
}

void VideoADManager::ShowInterstitial(int maxPlayCounter, MissionResult result)
{
    const ADConfigData& config = CommonDB::ADConfig();
    // The consent tag falls back to -1 when it is not set, so a player without it gets no
    // interstitial.
    const bool isSpared = Game::Client.level() < config.IntMinLevel ||
                          ZolmarAnalytics::GetTag(TAGS::gdpr_consent, -1) == -1 ||
                          (result == MissionResult::Win && !config.ShowIntOnVictory);
    // A spared battle leaves the counter alone, so the ad stays due. With maxPlayCounter 3 and a
    // count of 3, a spared win shows nothing, and the next battle that is not spared brings the
    // ad.
    if (isSpared || MissionPlayCounter < maxPlayCounter)
        return;
    MissionPlayCounter = 0;
    ShowInterstitial();
}

void VideoADManager::ShowInterstitial()
{
    CurReason = ADReason::Interstitial;
    if (Me && RegionHasAds() && CommonDB::ADConfig().IntADSystem == ADSystem::Tapsell)
        Me->ShowTapsellInterstitial();
    CountRequest(ADReason::Interstitial);
}

void VideoADManager::InitTapsell()
{
    tapsellLoadingAd = false;
    const auto ready = [this](const std::string&) {
        tapsellInitialized = true;
        LoadTapsellInterstitial();
        LoadTapsellRewardAd();
    };
    const auto failed = [](const std::string& error) { Log::Error("KXH## Unable to Initialize Tapsell : " + error); };
    CallNetwork([&] { _sdk->Initialize(NetworkKeys().Key, {Guard(ready), failed}); });
}

void VideoADManager::LoadTapsellRewardAd()
{
    if (!tapsellInitialized || tapsellLoadingAd)
        return;
    tapsellLoadingAd = true;
    // From here on the stored id no longer counts as playable, until loaded brings a new one.
    tapsellAvailable = false;

    const auto loaded = [this](const std::string& responseId) {
        _tapsellRespondVidId = responseId;
        tapsellLoadingAd = false;
        tapsellAvailable = true;
    };
    const auto failed = [this](const std::string& error) {
        tapsellLoadingAd = tapsellAvailable = false;
        LogAdError(error);
    };
    // A call that threw is taken to bring no answer, so the flags are reset here. Otherwise
    // tapsellLoadingAd would stay true and block later requests.
    if (!CallNetwork([&] { _sdk->RequestRewardedAd(NetworkKeys().RewardVideo, {Guard(loaded), Guard(failed)}); }))
        tapsellLoadingAd = tapsellAvailable = false;
}

void VideoADManager::ShowTapsellRewardAd()
{
    // Cleared first, so that the loading pop-up, which polls this flag, does not start the same
    // video twice.
    tapsellAvailable = false;
    if (!tapsellInitialized)
        return;

    // Serves the opened, rewarded and closed events alike. If it runs again while a request is in
    // flight, LoadTapsellRewardAd returns at once and no second request goes out.
    const auto loadNext = [this] {
        tapsellAvailable = false;
        LoadTapsellRewardAd();
    };
    // The next video is requested before the payout. With that request under way, the reload
    // inside FinalizeAD asks only for an interstitial.
    const auto rewarded = [loadNext] {
        loadNext();
        FinalizeAD();
    };
    // A failed show requests nothing new; that is left to the next ReloadAllSystems, which the
    // loading pop-up calls at each turn.
    const auto failed = [this](const std::string& error) {
        tapsellAvailable = false;
        LogAdError(error);
    };
    CallNetwork([&] {
        _sdk->ShowRewardedAd(_tapsellRespondVidId, {Guard(loadNext), Guard(rewarded), Guard(loadNext), Guard(failed)});
    });
}

void VideoADManager::LoadTapsellInterstitial()
{
    if (!tapsellInitialized)
        return;
    // No flag marks a request in flight here: requests may overlap, and the id that arrives last
    // is the one kept.
    const auto loaded = [this](const std::string& responseId) { _tapsellRespondIntId = responseId; };
    CallNetwork([&] { _sdk->RequestInterstitial(NetworkKeys().Interstitial, {Guard(loaded), LogAdError}); });
}

void VideoADManager::ShowTapsellInterstitial()
{
    if (!tapsellInitialized)
        return;
    // Accepts any arguments because it serves the plain events as well as failed, which passes a
    // text. The null below stands in the place of rewarded.
    const auto loadNext = Guard([this](const auto&...) { LoadTapsellInterstitial(); });
    CallNetwork([&] { _sdk->ShowInterstitial(_tapsellRespondIntId, {loadNext, nullptr, loadNext, loadNext}); });
}

void VideoADManager::Bind(Binder& layout)
{
    layout.Link("sdk", _sdk);
}

void VideoADManager::Start()
{
    if (RegionHasAds())
        InitTapsell();
}

void VideoADManager::Update()
{
    // The flag is cleared before the payout, so one FinalizeADLater call pays once, and a call
    // made during the payout waits for the next frame.
    if (std::exchange(_finalizeAd, false))
        FinalizeAD();
}
