/*
 * Runs a wheel through a ring of stages: a rewarded video leads from ReadyToView to ReadyToSpin,
 * the main button to Spinning, and the end of the turn to WheelSpinned, which becomes ReadyToView
 * again after ten seconds of rest. The prize is drawn before the wheel moves, and the turn only
 * leads up to it. Update moves the wheel frame by frame, while UpdateGUIInfo derives the visible
 * buttons from the stage and the time of the last spin, so both must be up to date before it is
 * called.
 */
#include "screens/shop/wheel/WidgetWheelOfFortune.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/EconomyRecords.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "screens/shop/wheel/WheelSectionContainer.h"
#include "services/ads/VideoADManager.h"

REGISTER_COMPONENT(WidgetWheelOfFortune);

namespace {

constexpr std::string_view kFirstSpinKey = "FirstTimeSpin", kLastSpinKey = "LastWheelSpin";
constexpr int kRestSeconds = 10;

constexpr int kJackpot = 0, kJackpotOdds = 40, kJackpotTicket = 20;

// In degrees.
constexpr float kSectionAngle = 360.0f / SpinWheelData::SWSections;
constexpr float kSpinAngle = 1800;
constexpr float kPointerSwing = 26;
/// The share of the remaining turn that a second takes.
constexpr float kBraking = 0.5f;
constexpr float kDegreesPerTick = 3600;

void ShowPrize(WheelSectionContainer& view, int section)
{
    const SpinWheelData::Prize prize = SpinWheelData::WheelInfo(section, Game::Client.xp);
    view.SetData(prize.Kind, prize.Reward);
}

/// The border between two sections pushes the pointer aside as it nears, and lets it snap back.
float PointerAngle(float wheelAngle)
{
    // A border passes where this fraction wraps from 1 to 0, and 0.5 is the middle of a section.
    // The pointer leans from 0 to -26 degrees between 0.75 and 1, then returns within the next
    // twelfth; at 0.875 it stands at -13.
    const float throughSection = glm::fract(wheelAngle / kSectionAngle + 0.5f);
    return -kPointerSwing * std::max({0.0f, 4 * throughSection - 3, 1 - 12 * throughSection});
}

} // namespace

void WidgetWheelOfFortune::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    LastTimeWheelSpin = Preferences::GetInt(kLastSpinKey, 0);
    for (int section = 0; section < SpinWheelData::SWSections; ++section)
        ShowPrize(*WheelSections[section], section);
    ShowPrize(*Showcase, PrizeID);
    objPrizeParticle->SetActive(false);
    VideoADManager::ReloadAllSystems();
    UpdateGUIInfo();
}

void WidgetWheelOfFortune::UpdateGUIInfo()
{
    CenteredPopup::UpdateGUIInfo();
    // A time in the future comes from a clock that has been set back, and must not lock the wheel until then.
    const std::int64_t sinceLastSpin = std::int64_t{Game::CurrentTimeRough()} - LastTimeWheelSpin;
    const bool isResting = sinceLastSpin >= 0 && sinceLastSpin < kRestSeconds;
    if (isResting)
        Stage = STAGE::WheelSpinned;
    else if (Stage == STAGE::WheelSpinned)
        Stage = STAGE::ReadyToView;

    objWinPrize->SetActive(!isResting);
    objComebakLater->SetActive(isResting);
    objOK->SetActive(isResting);
    objView->SetActive(Stage == STAGE::ReadyToView);
    objSpin->SetActive(Stage == STAGE::ReadyToSpin || Stage == STAGE::Spinning);
    effMainButton->SetActive(Stage == STAGE::ReadyToView || Stage == STAGE::ReadyToSpin);
    if (!isResting) {
        objPrizeParticle->SetActive(false);
        ShowPrize(*Showcase, kJackpot);
    }
}

void WidgetWheelOfFortune::AdShowedSuccessfullty()
{
    Stage = STAGE::ReadyToSpin;
    UpdateGUIInfo();
}

int WidgetWheelOfFortune::DrawPrize()
{
    if (!Preferences::HasKey(kFirstSpinKey)) {
        Preferences::SetInt(kFirstSpinKey, 1);
        return kJackpot;
    }
    // The ticket is one of the numbers 0 to 39. Every other draw picks from section 1 upward, so
    // the jackpot cannot also come up as an ordinary prize and raise its odds.
    return Random::Range(0, kJackpotOdds) == kJackpotTicket ? kJackpot : Random::Range(1, SpinWheelData::SWSections);
}

void WidgetWheelOfFortune::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    RefreshesEverySecond = true;
    layout.Link("BtnMain", btnMain);
    layout.Link("objWinPrize", objWinPrize);
    layout.Link("objComebakLater", objComebakLater);
    layout.Link("objView", objView);
    layout.Link("objSpin", objSpin);
    layout.Link("objOK", objOK);
    layout.Link("effMainButton", effMainButton);
    layout.Link("objPrizeParticle", objPrizeParticle);
    layout.Link("tranCollectibles", tranCollectibles);
    layout.Link("Spinner", Spinner);
    layout.Link("Pointer", Pointer);
    layout.Link("WheelSections", WheelSections);
    layout.Link("Showcase", Showcase);
    layout.Link("audSpinning", audSpinning);
    layout.Link("backLamps", backLamps);
    layout.Field("curvLampBlink", curvLampBlink);
    if (WheelSections.size() != SpinWheelData::SWSections)
        layout.Fail("the wheel needs twelve sections");

    layout.OnClick("BtnMain", &WidgetWheelOfFortune::BtnMain_Clicked);
    Listen(VideoADManager::SpinEarned, [this] { AdShowedSuccessfullty(); });
}

void WidgetWheelOfFortune::Update()
{
    CenteredPopup::Update();

    if (Stage == STAGE::Spinning && RemainingAngle < -kSectionAngle)
        Turn();
    else if (Stage == STAGE::Spinning)
        EndSpin();
    backLamps->SetAlpha(Stage == STAGE::Spinning ? 0 : curvLampBlink(Time::Now()));
}

void WidgetWheelOfFortune::BtnMain_Clicked()
{
    if (Stage == STAGE::WheelSpinned)
        GUIManager::GoBacK();
    else if (Stage == STAGE::ReadyToSpin)
        SpinTheWheel();
    else if (Stage == STAGE::ReadyToView)
        ShowAD();
    UpdateGUIInfo();
}

void WidgetWheelOfFortune::ShowAD()
{
    VideoADManager::ShowRewardVideo(ADReason::SpinWheel);
}

void WidgetWheelOfFortune::SpinTheWheel()
{
    VideoADManager::ReloadAllSystems();
    RemainingAngle = -kSpinAngle;
    // Drawn before the first Turn, which needs the prize to know where the wheel must stop.
    PrizeID = DrawPrize();
    btnMain->SetInteractable(false);
    Stage = STAGE::Spinning;
    ZolmarAnalytics::AddTag(TAGS::spin_wheel, 1);
    Audio::PlayInterfaceSound("whoosh");
}

void WidgetWheelOfFortune::Turn()
{
    // Each frame takes a share of what is left, so the wheel slows smoothly; from 1800 degrees
    // down to 30 takes about eight seconds.
    RemainingAngle *= 1 - kBraking * Time::Delta();
    // The turn ends one section short of zero, and the added section makes up for that. With
    // twelve sections and prize 3, the angle runs from -1800 + 120 = -1680 to about -30 + 120 =
    // 90, the middle of section 3.
    const float angle = RemainingAngle + kSectionAngle * static_cast<float>(PrizeID + 1);
    Spinner->SetLocalEulerAngles({0, 0, angle});
    Pointer->SetLocalEulerAngles({0, 0, PointerAngle(angle)});

    if (!audSpinning->IsPlaying() && SoundInterval < 0) {
        SoundInterval = 1;
        audSpinning->Play();
    }
    // The remaining angle is negative, so this counts down: by half a unit a frame at 1800
    // degrees, but by 1/120 at 30. The ticks therefore grow rarer as the wheel slows.
    SoundInterval += RemainingAngle / kDegreesPerTick;
}

void WidgetWheelOfFortune::EndSpin()
{
    btnMain->SetInteractable(true);
    objPrizeParticle->SetActive(true);
    ShowPrize(*Showcase, PrizeID);
    Audio::PlayInterfaceSound("wheel-win");
    Stage = STAGE::WheelSpinned;
    // Must be set before UpdateGUIInfo, which then finds the wheel resting and leaves the prize
    // and its particles on show. With the old time it would put the jackpot back at once.
    LastTimeWheelSpin = Game::CurrentTimeRough();
    Preferences::SetInt(kLastSpinKey, LastTimeWheelSpin);
    PacketManager::ShopAdReward(ADReason::SpinWheel, PrizeID, tranCollectibles->Position());
    UpdateGUIInfo();
}
