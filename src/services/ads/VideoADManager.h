#pragma once

#include <string>

#include "core/database/Enumerations.h"
#include "engine/scene/Component.h"
#include "link/battle/MissionResult.h"
#include "link/economy/ADReason.h"

class AdSdk;
struct ADSystemData;

/// The ad service: it keeps a rewarded video and an interstitial loaded, pays for a video that was watched, and decides
/// when an interstitial is due. Only the Iran region has a network.
class VideoADManager final : public Component {
public:
    static void Init(VideoADManager& self);

    /// Shows the wait pop-up, which plays the video as soon as there is one.
    static void ShowRewardVideo(ADReason reason);
    static bool AnyADSystemAvailable();
    static bool TapsellAvailable();
    /// Null when the database has no keys for that network.
    static const ADSystemData* ADSystemInfo(ADSystem system);
    static void ReloadAllSystems();

    /// Grants the reward of `CurReason`.
    static void FinalizeAD();
    /// The same on the next frame, for a network that must not run game code from its callback.
    static void FinalizeADLater(ADReason reason);

    /// Shows one if this battle, with this result, is at least the `maxPlayCounter`th since the last.
    static void ShowInterstitial(int maxPlayCounter, MissionResult result);
    static void ShowInterstitial();

    void InitTapsell();
    void LoadTapsellRewardAd();
    void ShowTapsellRewardAd();
    void LoadTapsellInterstitial();
    void ShowTapsellInterstitial();

    static inline Ref<VideoADManager> Me;
    /// Why the latest video was asked for.
    static inline ADReason CurReason = ADReason::None;
    /// Battles since the last interstitial.
    static inline int MissionPlayCounter = 0;
    /// A video has paid for one spin of the wheel of fortune.
    static inline Signal<> SpinEarned;

private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    static inline bool _finalizeAd = false;

    Ref<AdSdk> _sdk;
    bool tapsellInitialized = false;
    /// A request for a rewarded ad is in flight.
    bool tapsellLoadingAd = false;
    /// A rewarded ad is loaded and not yet shown.
    bool tapsellAvailable = false;
    std::string _tapsellRespondVidId, _tapsellRespondIntId;
};
