#pragma once

#include <set>
#include <string>

#include "services/ads/AdSdk.h"

class Label;
class Sprite;

/// An ad network with a single ad: a full-screen card for our own game, which runs a few seconds and can be closed.
class HouseAds final : public AdSdk {
public:
    /// The step at which the network is told to fail.
    enum class Fault { None, Initialize, Request, Show };

    void Initialize(const std::string& applicationKey, Answer answer) override;
    void RequestRewardedAd(const std::string& zoneId, Answer answer) override;
    void ShowRewardedAd(const std::string& responseId, ShowEvents events) override;
    void RequestInterstitial(const std::string& zoneId, Answer answer) override;
    void ShowInterstitial(const std::string& responseId, ShowEvents events) override;

    /// Closes the card early. False when none is showing.
    static bool Dismiss();

    static inline Fault Failing = Fault::None;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void Request(const std::string& zoneId, Answer answer);
    void Play(const std::string& responseId, ShowEvents events, bool isRewarded);
    void Close();

    static inline Ref<HouseAds> _playing;

    Ref<SceneObject> _card, _rewardNote;
    Ref<Label> lblSecondsLeft;
    Ref<Sprite> prgTimeLeft;
    /// In seconds.
    float _duration = 5, _latency = 0.3f, _timeLeft = 0;

    /// The response ids that were handed out and not yet shown.
    std::set<std::string> _loaded;
    int _responses = 0;
    ShowEvents _events;
};
