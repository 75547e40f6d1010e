/*
 * Moves the battle camera in two layers: a rig that pans along x, and a lens that sways and shakes
 * in its own local position. ResetFromDB sets up the view of the host or the guest, and needs the
 * starting pose that Bind records. Update then goes by the game state: during the action it
 * follows the front, and at the end it flies to the victory spot, pulls back or stays. LTR turns
 * directions round for the guest, and pans go through PanTo, which keeps them in bounds.
 */
#include "stage/world/MissionCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/Mission.h"
#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "stage/world/MissionAssets.h"

REGISTER_COMPONENT(MissionCamera);

namespace {

constexpr Vec3 kDrawnBack{0, 0, -50};
constexpr float kRestAfterPan = 5;
constexpr float kFollowGrowthTime = 15;
constexpr float kFollowRate = 0.06f;
constexpr float kLookAhead = 100;
constexpr float kVictoryFov = 40;
constexpr float kDefeatX = -100;
constexpr float kFaintestShake = 0.01f;

Vec3 SeenFromOtherEnd(Vec3 point)
{
    // A half turn about the vertical axis: (-300, 80, -200) becomes (300, 80, 200).
    return {-point.x, point.y, -point.z};
}

} // namespace

void MissionCamera::Bind(Binder& layout)
{
    layout.Link("Cam", Cam);
    layout.Link("Ear", Ear);
    layout.Link("tranCamPosVictory", tranCamPosVictory);
    layout.Field("curvXPos", curvXPos);
    layout.Field("curvYPos", curvYPos);
    layout.Field("PosSpeed", PosSpeed);
    layout.Field("PosAmnt", PosAmnt);
    layout.Field("DriftAngle", DriftAngle);
    layout.Field("CameraBounds", CameraBounds);
    layout.Field("CamSensitivity", CamSensitivity);

    layout.Field("framedAspect", _framedAspect);
    // Read before anything moves the rig, since ResetFromDB derives both views from this pose.
    initPos = Object().LocalPosition();
    _initLocalAngles = Object().LocalEulerAngles();
    _initFov = Cam->fieldOfView;
}

void MissionCamera::ResetFromDB()
{
    FitLens();
    // The lens starts 50 back, and Sway eases it up to the rig once the action runs.
    Cam->Object().SetLocalPosition(kDrawnBack);
    // Ten seconds back is past the rest of five, so FollowFront sets in without waiting.
    CamLastMoved = Time::Now() - 2 * kRestAfterPan;
    ShakeMagnitude = 0;

    const bool isHost = Mission::IamHost;
    LTR = isHost ? 1 : -1;
    Object().SetLocalPosition(isHost ? initPos : SeenFromOtherEnd(initPos));
    Object().SetLocalEulerAngles(isHost ? _initLocalAngles : Vec3(_initLocalAngles.x, 180, 0));
    _CamPosVictory = isHost ? tranCamPosVictory->Position() : SeenFromOtherEnd(tranCamPosVictory->Position());
    _CamRotVictory = AngleAxis(isHost ? 0 : 180, kUp) * tranCamPosVictory->Rotation();
    Object().SetActive(true);
}

void MissionCamera::MoveCam(float moveX)
{
    PanTo(Object().Position().x + CamSensitivity * static_cast<float>(LTR) * moveX);
    CamLastMoved = Time::Now();
}

void MissionCamera::Shake(float magnitude)
{
    // Shakes do not add up, and a weaker one leaves a stronger one alone: 3 during 5 stays 5.
    ShakeMagnitude = std::max(ShakeMagnitude, magnitude);
}

float MissionCamera::EffectMult(Vec3 scenePos) const
{
    // Distance counts along x only. Anything under 50 is taken as 50, which also keeps the divisor
    // from 0; at 140 the result is 0.5.
    return 70 / std::max(std::abs(Object().Position().x - scenePos.x), 50.0f);
}

void MissionCamera::Update()
{
    using enum Mission_ENDREASON;
    if (Game::GameState == GameSTATE::MissionAction) {
        FitLens();
        FollowFront();
        Sway();
    } else if (Game::GameState == GameSTATE::MissionEnding) {
        // An opponent who timed out counts as beaten. When time is up neither branch runs, and the
        // camera stays where it is.
        if (Mission::EndReason == PlayerWon || Mission::EndReason == OpponentTimeOut)
            FlyToVictory();
        else if (Mission::EndReason != TimeUp)
            PullBack();
    }
    ShakeMagnitude = Lerp(ShakeMagnitude, 0.0f, 2 * Time::Delta());
}

void MissionCamera::FitLens()
{
    // What fits in view grows with the tangent of half the angle, so that is what gets widened.
    // Framed for 1.5 on a screen of 1, a field of view of 60 becomes about 82. Wider screens keep
    // the original.
    const float widening = std::max(_framedAspect / Screen::Aspect(), 1.0f);
    Cam->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(_initFov) / 2) * widening));
}

void MissionCamera::FollowFront()
{
    const float leftAlone = Time::Now() - CamLastMoved - kRestAfterPan;
    if (leftAlone <= 0)
        return;

    // Measured in the direction in which the player advances.
    int front = -Mission::Field().Right.Line;
    // The search starts from the player's own line, so units behind it do not draw the camera
    // back.
    for (const GameUnitController* unit : Mission::PlayerMovingUnits) {
        if (IsLaneUnit(unit->Type()))
            front = std::max(front, unit->Position().x * LTR);
    }
    // A guest's unit at x -200 counts as 200 ahead. With 100 to look ahead, the target is 300 * -1
    // = -300.
    const float target = (static_cast<float>(front) + kLookAhead) * static_cast<float>(LTR);
    // The pull grows with the time left alone, so the camera sets off gently after a pan. Ten
    // seconds after one, the rate is 0.06 * 5 = 0.3 a second, and it stops growing at 0.9.
    PanTo(Lerp(Object().Position().x, target, Time::Delta() * kFollowRate * std::min(leftAlone, kFollowGrowthTime)));
}

void MissionCamera::Sway()
{
    SceneObject& lens = Cam->Object();
    lens.SetLocalEulerAngles({0, Object().Position().x * DriftAngle, 0});
    if (ShakeMagnitude > kFaintestShake) {
        lens.SetLocalPosition(Vec3{Random::Value(), Random::Value(), Random::Value()} * ShakeMagnitude * Time::Scale());
        return;
    }
    const float phase = Time::Now() * PosSpeed;
    const Vec3 wobble = Vec3(curvXPos(phase), curvYPos(phase), 0) * PosAmnt * Time::Scale();
    // The wobble is added to the last position, and the pull towards 0 keeps it from carrying the
    // lens away.
    lens.SetLocalPosition(Lerp(lens.LocalPosition(), Vec3(0), Time::Delta()) + wobble);
}

void MissionCamera::FlyToVictory()
{
    const float seconds = Time::Delta();
    if (const MissionAssets* assets = MissionAssets::Me) {
        Air& air = Atmosphere::Current();
        air.fog = true;
        air.fogStart = Lerp(air.fogStart, assets->fogStart, 5 * seconds);
        air.fogEnd = Lerp(air.fogEnd, assets->fogEnd, 5 * seconds);
    }
    // Set directly and not through PanTo, whose bounds could hold the rig short of the victory
    // spot.
    Object().SetPosition(Lerp(Object().Position(), _CamPosVictory, seconds));
    Object().SetRotation(Slerp(Object().Rotation(), _CamRotVictory, seconds));
    Cam->fieldOfView = Lerp(Cam->fieldOfView, kVictoryFov, seconds);
}

void MissionCamera::PullBack()
{
    PanTo(Lerp(Object().Position().x, kDefeatX, Time::Delta()));
    Cam->Object().SetLocalPosition(Lerp(Cam->Object().LocalPosition(), kDrawnBack, Time::Delta()));
}

void MissionCamera::PanTo(float x)
{
    Vec3 position = Object().Position();
    // The clamp needs a CameraBounds.x of 0 or more; at 0 the rig stays in the middle.
    position.x = std::clamp(x, -CameraBounds.x, CameraBounds.x);
    Object().SetPosition(position);
}
