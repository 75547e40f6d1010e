/*
 * Draws the player's drop resource from `Mission::MissionScore`, which it reads and doesn't
 * change. Update refreshes the bar and the counter and, once the banner is on, animates that too.
 * AnnounceDoubleIncome switches the banner on and Reset switches it off, so it comes up once
 * between two resets. Stars are launched from outside; each carries its amount and bumps the
 * counter when it arrives.
 */
#include "screens/battle/display/SupplyMeter.h"

#include <algorithm>

#include "battle/Mission.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/collectables/MovingStar.h"
#include "stage/labels/DisplayProjection.h"

REGISTER_COMPONENT(SupplyMeter);

namespace {

constexpr int kHundredths = 100;
constexpr int kPulseEvery = 10;
constexpr float kPulseScale = 5, kPulseRate = 5;
constexpr float kBannerScale = 50, kBannerRate = 15;
constexpr float kHurriedPitch = 1.1f;
constexpr float kStarBump = 1.6f;
constexpr float kCounterHalfWidth = 15;

void EaseToOwnSize(SceneObject& object, float rate)
{
    // Each call covers a share of the distance to 1: at a rate of 5 and a sixtieth of a second, a
    // scale of 5 drops to about 4.67.
    object.SetLocalScale(Lerp(object.LocalScale().x, 1.0f, rate * Time::Delta()));
}

} // namespace

void SupplyMeter::Bind(Binder& layout)
{
    layout.Link("lblMissionScore", lblMissionScore);
    layout.Link("lblMaxScore", lblMaxScore);
    layout.Link("prgScore", prgScore);
    layout.Link("obj2XScore", obj2XScore);
    layout.Link("spr2XFade", spr2XFade);
    layout.Link("sampleMovingStar", sampleMovingStar);
    layout.Link("movingStars", movingStars);
    layout.Field("curv2X", curv2X);
}

void SupplyMeter::Reset()
{
    lblMaxScore->SetText(Format("/ {0:N0}", CommonDB::BattleParams::MaxScore / kHundredths));
    obj2XScore->SetActive(false);
    // The banner waits at fifty times its size, so that it shrinks into place once it is switched
    // on.
    obj2XScore->SetLocalScale(kBannerScale);
    SetActive(spr2XFade, false);
    for (SceneObject* star : movingStars->Children()) {
        star->SetActive(false);
        star->Destroy();
    }
}

void SupplyMeter::AnnounceDoubleIncome()
{
    const bool isDoubled = Mission::MissionAddScore > 0 && Mission::Rules.IsIncomeDoubled();
    // The banner's own active state remembers that it has been announced, so repeated calls don't
    // play the sound again.
    if (!isDoubled || obj2XScore->ActiveSelf())
        return;
    obj2XScore->SetActive(true);
    SetActive(spr2XFade, true);
    AudioManager::SetMusicPitch(kHurriedPitch);
    Audio::PlayInterfaceSound("sting-hurry");
}

void SupplyMeter::ShowAddMissionScoreEffect(int scoresToAdd, Vec3 worldPoint)
{
    // The clones hang under `movingStars`, where Reset finds them.
    SceneObject& object = sampleMovingStar->Object().Clone(movingStars);
    object.SetPosition(ProjectOnDisplay(worldPoint));
    object.SetLocalEulerAngles({0, 0, Random::Range(60, 120)});

    MovingStar& star = *object.Get<MovingStar>();
    star.Value = scoresToAdd;
    star.Arrived.connect(Guard([this] { lblMissionScore->Object().SetLocalScale(kStarBump); }));
}

void SupplyMeter::Update()
{
    prgScore->SetValue(static_cast<float>(Mission::MissionScore) /
                       static_cast<float>(CommonDB::BattleParams::MaxScore));
    ShowCounter();
    if (obj2XScore->ActiveSelf()) {
        EaseToOwnSize(*obj2XScore, kBannerRate);
        spr2XFade->SetAlpha(curv2X(Time::Now()));
    }
}

void SupplyMeter::ShowCounter()
{
    const int score = Mission::MissionScore / kHundredths;
    // `_oldScore` starts empty, which equals no number, so the first frame writes the text.
    if (std::exchange(_oldScore, score) != score) {
        lblMissionScore->SetText(Format("{0:N0}", score));
        // Pulses at 0, 10, 20 and so on, whether the score rose or fell to it. A jump from 9 to 11
        // gives none.
        if (score % kPulseEvery == 0)
            lblMissionScore->Object().SetLocalScale(kPulseScale);
    }
    SceneObject& counter = lblMissionScore->Object();
    EaseToOwnSize(counter, kPulseRate);
    // It swells along the bar and thins out as it does, so that it hides no card.
    const float scale = counter.LocalScale().x;
    // At a scale of 5 the counter moves 60 to the right.
    counter.SetLocalPosition({(scale - 1) * kCounterHalfWidth, counter.LocalPosition().y, 0});
    // At a scale of 5 the opacity is 0.32. Up to 1.6 it stays 1, so a star's bump alone doesn't
    // thin the counter.
    lblMissionScore->SetAlpha(std::min(kStarBump / scale, 1.0f));
}
