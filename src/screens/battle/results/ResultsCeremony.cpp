/*
 * Plays the end of a battle as coroutines that share one set of screen objects. Reset has to run
 * before each Play, since the sequences count on the poses, scales and alphas it leaves. Play
 * starts Victory or Defeat, and each awaits its stages in turn: the health bars, the title, the
 * emblem and at last the button. Only the fireworks run beside the other stages.
 */
#include "screens/battle/results/ResultsCeremony.h"

#include <array>

#include "battle/Mission.h"
#include "core/audio/AudioManager.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "gui/motion/Placing.h"

REGISTER_COMPONENT(ResultsCeremony);

namespace {

constexpr Vec3 kBarsStart{0, 340, 0}, kBarsEnd{0, 220, 0}, kTitleEnd{13, 306, 0};
constexpr float kVictoryButtonY = -303, kDefeatButtonY = -110;
/// The scales from which things fall onto the screen.
constexpr float kFallScale = 50, kStarFallScale = 5;

// The steps are also the clock for the extras: 80 steps of 0.01 s last nominally 0.8 s, with the
// trophy effect from 0.2 s on and the stars from 0.4, 0.55 and 0.7 s.
constexpr int kEmblemSteps = 80;
constexpr float kEmblemStepSeconds = 0.01f;
constexpr int kTrophyEffectStep = 20;
constexpr std::array kStarSteps{40, 55, 70};
// Each gap is waited out before its firework, so they go off about 0.3, 0.5 and 0.6 s after the
// launch.
constexpr std::array kFireworkGaps{0.3f, 0.2f, 0.1f};

// Covers a share of the way to scale 1: from 50, a share of 0.2 gives 40.2 and then 32.36.
void SettleScale(SceneObject& object, float share)
{
    object.SetLocalScale(Lerp(object.LocalScale(), Vec3(1), share));
}

void Fade(Widget& widget, float by)
{
    widget.SetAlpha(widget.Alpha() + by);
}

// Sets the start of a fall, huge and transparent, which later calls of SettleScale and Fade undo.
void LiftOutOfSight(Widget& widget)
{
    widget.Object().SetLocalScale(kFallScale);
    widget.SetAlpha(0);
}

} // namespace

void ResultsCeremony::Reset()
{
    // Comes first, so that a sequence still running cannot disturb the objects being put back.
    StopAllCoroutines();
    for (SceneObject* object : {btnOK, backMain, ShineVictory, ShineDefeat, BackGlowVictory, BackGlowDefeat, WinEffect,
                                TrophyEffect, MoneyEffect})
        object->SetActive(false);
    for (SceneObject* firework : Fireworks)
        firework->SetActive(false);
    for (SceneObject* star : Stars) {
        star->SetActive(false);
        star->SetLocalScale(kStarFallScale);
    }
    SetActive(BackChest, false);
    SetActive(Hex, false);
    LiftOutOfSight(*Hex);
    LiftOutOfSight(*txtMain);
    txtMain->Object().SetLocalPosition(Vec3(0));

    // The bars end up visible, unlike the objects above, because both sequences open with them.
    HealthBars->Object().SetLocalPosition(kBarsStart);
    HealthBars->Object().SetLocalScale(1);
    HealthBars->SetAlpha(1);
    SetActive(HealthBars, true);
}

void ResultsCeremony::Play(MissionResult result)
{
    // A draw runs the defeat sequence under its own title; any result other than a win or a draw
    // gets the defeat title.
    if (result == MissionResult::Win)
        StartCoroutine(Victory());
    else
        StartCoroutine(Defeat(result == MissionResult::Draw ? Dic::txt_Draw : Dic::txt_Defeat));
}

void ResultsCeremony::Bind(Binder& layout)
{
    layout.Link("HealthBars", HealthBars);
    layout.Link("BackChest", BackChest);
    layout.Link("txtMain", txtMain);
    layout.Link("iconTrophy", iconTrophy);
    layout.Link("Hex", Hex);
    layout.Link("WingLeft", WingLeft);
    layout.Link("WingRight", WingRight);
    layout.Link("backMain", backMain);
    layout.Link("ShineVictory", ShineVictory);
    layout.Link("ShineDefeat", ShineDefeat);
    layout.Link("BackGlowVictory", BackGlowVictory);
    layout.Link("BackGlowDefeat", BackGlowDefeat);
    layout.Link("WinEffect", WinEffect);
    layout.Link("TrophyEffect", TrophyEffect);
    layout.Link("MoneyEffect", MoneyEffect);
    layout.Link("btnOK", btnOK);
    layout.Link("Stars", Stars);
    layout.Link("Fireworks", Fireworks);
    // The sequences use an object's position in these lists as the index into kStarSteps and
    // kFireworkGaps, so the sizes have to agree.
    if (Stars.size() != kStarSteps.size() || Fireworks.size() != kFireworkGaps.size())
        layout.Fail("a victory takes three stars and three fireworks");

    layout.Field("TrophySpriteVictory", TrophySpriteVictory);
    layout.Field("TrophySpriteWtVictory", TrophySpriteWtVictory);
    layout.Field("TrophySpriteDefeat", TrophySpriteDefeat);
    layout.Field("HexVictorySprite", HexVictorySprite);
    layout.Field("HexDefeatSprite", HexDefeatSprite);
    layout.Field("WingVictorySprite", WingVictorySprite);
    layout.Field("WingDefeatSprite", WingDefeatSprite);
    layout.Field("curvWings", curvWings);
}

Routine ResultsCeremony::Victory()
{
    ShineVictory->SetActive(true);
    BackGlowVictory->SetActive(true);
    backMain->SetLocalScale({1, 0, 1});
    backMain->SetActive(true);
    AudioManager::PlayVictoryMusic(1);

    Routine healthBars = PresentHealthBars(1.5f);
    co_await healthBars;
    // Twenty frames of 0.05 take the bars from opaque to invisible, while backMain opens from a
    // height of 0.
    for (int frame = 0; frame < 20; ++frame) {
        Fade(*HealthBars, -0.05f);
        SettleScale(*backMain, 5 * Time::Delta());
        co_await NextFrame{};
    }
    // SettleScale only closes in on 1, so the exact size is set at the end.
    backMain->SetLocalScale(1);

    Routine title = DropTitle(Dic::txt_Victory, true);
    co_await title;
    // Started but not awaited, so the fireworks go off while the emblem rises.
    StartCoroutine(LaunchFireworks());
    Routine emblem = RaiseVictoryEmblem();
    co_await emblem;

    // Made transparent before it is activated, so that it does not flash up; 25 frames of 0.04
    // then bring it to full strength.
    BackChest->SetAlpha(0);
    SetActive(BackChest, true);
    MoneyEffect->SetActive(true);
    for (int frame = 0; frame < 25; ++frame) {
        Fade(*BackChest, 0.04f);
        co_await NextFrame{};
    }
    ShowButton(kVictoryButtonY);
}

Routine ResultsCeremony::Defeat(Dic title)
{
    ShineDefeat->SetActive(true);
    BackGlowDefeat->SetActive(true);
    AudioManager::PlayDefeatMusic();

    Routine healthBars = PresentHealthBars(1);
    co_await healthBars;
    // Ten frames of 0.1 clear the bars in half the frames a victory takes.
    for (int frame = 0; frame < 10; ++frame) {
        Fade(*HealthBars, -0.1f);
        co_await NextFrame{};
    }

    Routine dropping = DropTitle(title, false);
    co_await dropping;
    Routine emblem = RaiseDefeatEmblem();
    co_await emblem;
    co_await Seconds{0.5f};
    ShowButton(kDefeatButtonY);
}

Routine ResultsCeremony::PresentHealthBars(float seconds)
{
    // The scale follows the elapsed time: the 1.5 s of a victory end near 1.15, the 1 s of a
    // defeat near 1.1.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        HealthBars->Object().SetLocalScale(1 + 0.1f * elapsed);
        MoveToward(HealthBars->Object(), kBarsEnd, 3 * Time::Delta());
        co_await NextFrame{};
    }
}

Routine ResultsCeremony::DropTitle(Dic title, bool withBurst)
{
    // Both callers have already faded the bars out, so this switch is not seen.
    SetActive(HealthBars, false);
    txtMain->SetSpriteName(GameDic::tr(title));
    for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
        Fade(*txtMain, 0.02f);
        SettleScale(txtMain->Object(), 20 * Time::Delta());
        // The burst waits for the first quarter of a second of the fall; without withBurst it
        // stays off throughout.
        WinEffect->SetActive(withBurst && elapsed > 0.25f);
        co_await NextFrame{};
    }
    // The fade counts frames, so a slow device would leave the title pale.
    txtMain->SetAlpha(1);
}

Routine ResultsCeremony::RaiseVictoryEmblem()
{
    const bool isTournament = Mission::OppKind == OperationKind::WeeklyTournament;
    ShowEmblem(isTournament ? TrophySpriteWtVictory : TrophySpriteVictory, HexVictorySprite, WingVictorySprite);
    for (int step = 0; step < kEmblemSteps; ++step) {
        MoveToward(txtMain->Object(), kTitleEnd, 3 * Time::Delta());
        // The curve is read from 0 up to 79/80. A value of 0.5 turns the left wing to 45 degrees
        // and the right one to -45.
        SpreadWings(curvWings(static_cast<float>(step) / kEmblemSteps) * 90);
        SettleScale(Hex->Object(), 12 * Time::Delta());
        // At 0.015 a step full strength comes at the 67th step, before the 80 are over.
        Fade(*Hex, 0.015f);
        TrophyEffect->SetActive(step >= kTrophyEffectStep);
        for (std::size_t star = 0; star < Stars.size(); ++star) {
            // A star appears at its fall scale of 5 and starts to shrink one step later.
            Stars[star]->SetActive(step >= kStarSteps[star]);
            if (step > kStarSteps[star])
                SettleScale(*Stars[star], 20 * Time::Delta());
        }
        co_await Seconds{kEmblemStepSeconds};
    }
}

Routine ResultsCeremony::RaiseDefeatEmblem()
{
    ShowEmblem(TrophySpriteDefeat, HexDefeatSprite, WingDefeatSprite);
    for (int step = 0; step < kEmblemSteps; ++step) {
        // The shares here are fixed per step instead of scaled by the frame time, so the number of
        // steps alone decides how far things get.
        MoveToward(txtMain->Object(), kTitleEnd, 0.05f);
        // Runs the curve backwards: where it rises from 0 to 1, the wings sink from 20 degrees
        // towards 0.
        SpreadWings((1 - curvWings(static_cast<float>(step) / kEmblemSteps)) * 20);
        SettleScale(Hex->Object(), 0.2f);
        Fade(*Hex, 0.015f);
        co_await Seconds{kEmblemStepSeconds};
    }
}

Routine ResultsCeremony::LaunchFireworks()
{
    for (std::size_t index = 0; index < Fireworks.size(); ++index) {
        co_await Seconds{kFireworkGaps[index]};
        ShowFireWork(index);
    }
}

void ResultsCeremony::ShowFireWork(std::size_t index)
{
    // Off and on again, so that a firework that is still active goes through its activation once
    // more.
    Fireworks[index]->SetActive(false);
    Fireworks[index]->SetActive(true);
}

void ResultsCeremony::ShowEmblem(const std::string& trophy, const std::string& hex, const std::string& wing)
{
    iconTrophy->SetSpriteName(trophy);
    Hex->SetSpriteName(hex);
    WingLeft->SetSpriteName(wing);
    WingRight->SetSpriteName(wing);
    // Shown after its sprites are set. It is still transparent and at scale 50 from Reset, and the
    // caller's loop brings it in.
    SetActive(Hex, true);
}

void ResultsCeremony::SpreadWings(float degrees)
{
    WingLeft->Object().SetLocalEulerAngles({0, 0, degrees});
    WingRight->Object().SetLocalEulerAngles({0, 0, -degrees});
}

void ResultsCeremony::ShowButton(float y)
{
    btnOK->SetLocalPosition({0, y, 0});
    btnOK->SetActive(true);
}
