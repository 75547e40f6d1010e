/*
 * Shows the tutorial's caption and ends its opening flight. Start hooks two events of the
 * cut-scene's player: one brings up the caption, the other starts finalCamMovement. That coroutine
 * stops the player, eases the cut-scene camera towards the battle camera frame by frame while the
 * fog recedes, and then hands over to the battle.
 */
#include "screens/battle/intro/WidgetMissionStartingTutorial.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "gui/text/GUITypeWrite.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"

REGISTER_COMPONENT(WidgetMissionStartingTutorial);

namespace {

// Compared with a squared distance, so the flight ends within about 2.24 units of its target.
constexpr float kArrivedWithinSquared = 5;
constexpr float kClearFogStart = 1000, kClearFogEnd = 2000;
// Shares of what is left that are covered in a second.
constexpr float kMoveRate = 4, kTurnRate = 3, kZoomRate = 1, kFogRate = 5;

// Dereferences MissionManager::Me, which Start checks before it hooks the events.
AnimationPlayer& CutScene()
{
    return *MissionManager::Me->cutSceneDirector->GetInChildren<AnimationPlayer>();
}

// BeginAction comes last, when the battle's camera, listener and music are already in place.
void HandOverToBattle()
{
    Atmosphere::Current().fog = false;
    MissionManager::Me->cutSceneDirector->SetActive(false);
    SetActive(MissionManager::MissionCam, true);
    AudioManager::PutListenerOn(*MissionManager::MissionCam->Ear);
    AudioManager::PlayMissionMusic();
    MissionManager::BeginAction();
}

} // namespace

void WidgetMissionStartingTutorial::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    SetActive(lblDescription1, false);
}

void WidgetMissionStartingTutorial::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    layout.Link("lblDescription1", lblDescription1);
}

void WidgetMissionStartingTutorial::Start()
{
    if (!MissionManager::Me)
        return;
    CutScene().OnEvent("ShowDesc1", *this, &WidgetMissionStartingTutorial::ShowDesc1);
    CutScene().OnEvent("StartTutorial", *this, &WidgetMissionStartingTutorial::StartTutorial);
}

void WidgetMissionStartingTutorial::ShowDesc1()
{
    lblDescription1->Show();
}

void WidgetMissionStartingTutorial::StartTutorial()
{
    // A repeated event restarts the flight; two running at once would both pull at the same
    // camera.
    StopAllCoroutines();
    StartCoroutine(finalCamMovement());
}

Routine WidgetMissionStartingTutorial::finalCamMovement()
{
    const Camera& battleCam = *MissionManager::MissionCam->Cam;
    // The target is copied once, so the flight would not follow a battle camera that moves
    // meanwhile.
    const Vec3 position = battleCam.Object().Position();
    const Quat rotation = battleCam.Object().Rotation();
    const float fieldOfView = battleCam.fieldOfView;
    // Stopped before the loop, so that the clip and the loop do not both steer the camera.
    CutScene().Stop();

    Camera& camera = *MissionManager::Me->cutSceneCam;
    SceneObject& rig = camera.Object();
    while (glm::dot(position - rig.Position(), position - rig.Position()) > kArrivedWithinSquared) {
        const float seconds = Time::Delta();
        // At 0.05 s a frame this covers a fifth of what is left: 10 units become 8, then 6.4. Such
        // steps shrink as they near the target, hence the tolerance in the loop's condition.
        rig.SetPosition(Lerp(rig.Position(), position, kMoveRate * seconds));
        rig.SetRotation(Slerp(rig.Rotation(), rotation, Clamp01(kTurnRate * seconds)));
        camera.fieldOfView = Lerp(camera.fieldOfView, fieldOfView, kZoomRate * seconds);
        Air& air = Atmosphere::Current();
        air.fogStart = Lerp(air.fogStart, kClearFogStart, kFogRate * seconds);
        air.fogEnd = Lerp(air.fogEnd, kClearFogEnd, kFogRate * seconds);
        co_await NextFrame{};
    }
    HandOverToBattle();
}
