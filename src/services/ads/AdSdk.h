#pragma once

#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

/// What the game asks of an ad network. Every call returns at once and answers later, on the main thread.
class AdSdk : public Component {
public:
    using TextHandler = std::function<void(const std::string&)>;

    /// Exactly one of the two is called.
    struct Answer {
        TextHandler succeeded; ///< with the network's name, or the response id of a loaded ad
        TextHandler failed;
    };

    struct ShowEvents {
        Action opened;
        Action rewarded; ///< only for a rewarded ad that was watched to its end
        Action closed;
        TextHandler failed;
    };

    virtual void Initialize(const std::string& applicationKey, Answer answer) = 0;
    virtual void RequestRewardedAd(const std::string& zoneId, Answer answer) = 0;
    virtual void ShowRewardedAd(const std::string& responseId, ShowEvents events) = 0;
    virtual void RequestInterstitial(const std::string& zoneId, Answer answer) = 0;
    virtual void ShowInterstitial(const std::string& responseId, ShowEvents events) = 0;
};
