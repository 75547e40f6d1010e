/*
 * Plays the part of an ad network inside the game: requests are answered after a short delay, and
 * showing an ad puts up a card with a countdown. A response id goes from Request into _loaded and
 * is used up by Play; Update then counts down and Close ends the show. The static _playing points
 * at the instance whose card is up, so one ad runs at a time.
 */
#include "services/ads/HouseAds.h"

#include <cmath>
#include <utility>

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(HouseAds);

void HouseAds::Initialize(const std::string& /*applicationKey*/, Answer answer)
{
    Invoke(_latency, [answer = std::move(answer)] {
        if (Failing == Fault::Initialize)
            answer.failed("the network is out of reach");
        else
            answer.succeeded("House");
    });
}

void HouseAds::RequestRewardedAd(const std::string& zoneId, Answer answer)
{
    Request(zoneId, std::move(answer));
}

void HouseAds::ShowRewardedAd(const std::string& responseId, ShowEvents events)
{
    Play(responseId, std::move(events), true);
}

void HouseAds::RequestInterstitial(const std::string& zoneId, Answer answer)
{
    Request(zoneId, std::move(answer));
}

void HouseAds::ShowInterstitial(const std::string& responseId, ShowEvents events)
{
    Play(responseId, std::move(events), false);
}

bool HouseAds::Dismiss()
{
    if (!_playing)
        return false;
    _playing->Close();
    return true;
}

void HouseAds::Bind(Binder& layout)
{
    layout.Field("duration", _duration);
    layout.Field("latency", _latency);
    layout.Link("HouseCard", _card);
    layout.Link("Reward Note", _rewardNote);
    layout.Link("lblSecondsLeft", lblSecondsLeft);
    layout.Link("prgTimeLeft", prgTimeLeft);
    layout.OnClick("btnSkip", [] { Dismiss(); });
}

void HouseAds::Update()
{
    if (!_playing)
        return;
    _timeLeft -= Time::RealDelta();
    if (_timeLeft <= 0) {
        // Only a countdown that runs out gets here; Dismiss goes straight to Close and pays
        // nothing. An interstitial may come without this handler, hence the test.
        if (_events.rewarded)
            _events.rewarded();
        return Close();
    }
    // Rounding up shows 5 for 4.2 seconds left, and never 0 while the card is up.
    lblSecondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(_timeLeft))));
    prgTimeLeft->SetFillAmount(_timeLeft / _duration);
}

void HouseAds::Request(const std::string& zoneId, Answer answer)
{
    Invoke(_latency, [this, zoneId, answer = std::move(answer)] {
        if (Failing == Fault::Request)
            return answer.failed("no ad to fill the zone");
        const std::string responseId = Format("{0}-{1}", zoneId, ++_responses);
        _loaded.insert(responseId);
        answer.succeeded(responseId);
    });
}

void HouseAds::Play(const std::string& responseId, ShowEvents events, bool isRewarded)
{
    // The order matters: while another card is up the id is not erased and can still be shown
    // later, whereas Fault::Show uses it up.
    if (_playing || _loaded.erase(responseId) == 0 || Failing == Fault::Show)
        return events.failed("the ad cannot be played");

    _playing = this;
    _events = std::move(events);
    _timeLeft = _duration;
    _rewardNote->SetActive(isRewarded);
    _card->SetActive(true);
    _events.opened();
}

void HouseAds::Close()
{
    _playing = nullptr;
    _card->SetActive(false);
    // _events is emptied before closed runs, so a handler that starts another ad at once does not
    // get its new events wiped.
    std::exchange(_events, {}).closed();
}
