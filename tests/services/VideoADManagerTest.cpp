/*
 * Checks when adverts are shown and what they give, using HouseAds as the network. The
 * interstitial test needs no running network and reads the outcome from an analytics counter and
 * MissionPlayCounter. The other two start a manager through StartInIran and let simulated time
 * pass while it loads and plays.
 */
#include "services/ads/VideoADManager.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "services/ads/HouseAds.h"
#include "support/LinkFixture.h"

namespace {

class VideoADManagerTest : public LinkFixture {
protected:
    // The fault is static, so it is cleared for the tests that follow.
    ~VideoADManagerTest() override { HouseAds::Failing = HouseAds::Fault::None; }

    // Changes every configuration, so the result does not depend on which one applies.
    static void Configure(const std::function<void(ADConfigData&)>& change)
    {
        for (ADConfigData& config : CommonDB::AdConfigs)
            change(config);
    }

    VideoADManager& StartInIran()
    {
        // The region is set before Init, so that the manager starts with it in place.
        GameDic::Store.Region = MarketRegion::Iran;
        SceneObject& root = Build(
            "{name: Ads, Canvas: {}, VideoADManager: {sdk: HouseAds}, children: [{include: screens/ads/house-card}]}");
        VideoADManager::Init(*root.Get<VideoADManager>());
        RunSeconds(1);
        return *VideoADManager::Me;
    }
};

TEST_F(VideoADManagerTest, AnInterstitialNeedsLevelConsentADefeatAndEnoughBattles)
{
    // Consent of 1 or 0 is an answer and lets the advert through, but -1 does not. A draw counts
    // like a defeat, a win needs ShowIntOnVictory, level 4 is below the minimum of 5, and three
    // battles are too few.
    const struct {
        int level, consent;
        MissionResult result;
        bool onVictory;
        int battles;
        bool isShown;
    } cases[] = {
        {5, 1, MissionResult::Lose, false, 4, true},   {5, 0, MissionResult::Draw, false, 9, true},
        {5, 1, MissionResult::Win, true, 4, true},     {4, 1, MissionResult::Lose, false, 4, false},
        {5, -1, MissionResult::Lose, false, 4, false}, {5, 1, MissionResult::Win, false, 4, false},
        {5, 1, MissionResult::Lose, false, 3, false},
    };
    for (const auto& battle : cases) {
        SCOPED_TRACE(&battle - cases);
        Configure([&](ADConfigData& config) {
            config.IntMinLevel = 5;
            config.ShowIntOnVictory = battle.onVictory;
        });
        player.xp = CommonDB::LevelToXP(battle.level);
        ZolmarAnalytics::SetTag(TAGS::gdpr_consent, battle.consent);
        ZolmarAnalytics::SetTag(TAGS::vid_req_ARG0, 0, "Interstitial");
        VideoADManager::MissionPlayCounter = battle.battles;

        VideoADManager::ShowInterstitial(4, battle.result);
        EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::vid_req_ARG0, 0, "Interstitial"), battle.isShown ? 1 : 0);
        // Showing the advert starts the count of battles again; a refusal leaves it as it was.
        EXPECT_EQ(VideoADManager::MissionPlayCounter, battle.isShown ? 0 : battle.battles);
    }
}

TEST_F(VideoADManagerTest, AWatchedVideoGivesOneLifeAndTheNextVideoIsLoaded)
{
    VideoADManager& ads = StartInIran();
    player.wt_life_time = 100000;
    VideoADManager::ShowRewardVideo(ADReason::WTLife);
    ads.ShowTapsellRewardAd();
    // A second request while the first is under way must not earn a second life.
    ads.ShowTapsellRewardAd();
    RunSeconds(12);
    // Lives are kept as a time, so one life moves it back by one LifeRegDur.
    EXPECT_EQ(player.wt_life_time, 100000 - WeeklyTournamentData::LifeRegDur);
    EXPECT_TRUE(VideoADManager::AnyADSystemAvailable());
}

TEST_F(VideoADManagerTest, ANetworkThatCannotStartIsLoggedAndOffersNothing)
{
    // Created before the start, so that it catches messages from initialization.
    const CapturedLog log;
    HouseAds::Failing = HouseAds::Fault::Initialize;
    VideoADManager& ads = StartInIran();
    VideoADManager::ReloadAllSystems();
    RunSeconds(1);
    EXPECT_FALSE(VideoADManager::AnyADSystemAvailable());
    EXPECT_TRUE(log.Contains("Unable to Initialize"));
    // The failure is logged without the network's key.
    EXPECT_FALSE(log.Contains(CommonDB::AdSystemKeys[0].Key));

    // Comes last because the check above still reads the first key.
    CommonDB::AdSystemKeys.clear();
    ads.InitTapsell();
    EXPECT_TRUE(log.Contains("no keys for the network"));
}

} // namespace
