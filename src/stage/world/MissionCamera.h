#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// The battle camera's rig. The player pans it; left alone it follows the front; at the end it flies to the winner.
class MissionCamera final : public Component {
public:
    /// Takes up the host's or the guest's view, and shows the rig.
    void ResetFromDB();

    void MoveCam(float moveX);
    /// Raises the shake to at least this many units.
    void Shake(float magnitude);
    /// How strongly something at that place is felt: 1.4 in the middle of the view, and less further out.
    float EffectMult(Vec3 scenePos) const;

    Ref<Camera> Cam;
    /// Where the audio listener goes. It is nearer to the field than the lens, from which engines would not be heard.
    Ref<SceneObject> Ear;
    int LTR = 1; ///< 1 on the host, -1 on the guest
    float ShakeMagnitude = 0;
    float CamLastMoved = 0; ///< game time of the last pan
    Vec3 CameraBounds{0};   ///< x limits the pan on both sides

private:
    void Bind(Binder& layout) override;
    void Update() override;

    /// On a narrow screen the lens opens up, so that it shows the same stretch of the lanes.
    void FitLens();
    void FollowFront();
    void Sway();
    void FlyToVictory();
    void PullBack();
    void PanTo(float x);

    Curve curvXPos, curvYPos;
    float PosSpeed = 1, PosAmnt = 1;
    float DriftAngle = -0.02f;
    float CamSensitivity = 1;
    Ref<SceneObject> tranCamPosVictory;

    Vec3 initPos{0}, _initLocalAngles{0};
    float _initFov = 0;
    /// The width over the height of the screen for which the field of view was chosen.
    float _framedAspect = 0;
    Vec3 _CamPosVictory{0};
    Quat _CamRotVictory = kNoRotation;
};
