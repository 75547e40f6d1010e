#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Widget;

/// A floating joystick, which centres itself under the finger. Its axes are 0 outside a running battle.
class GUIMoveTouchPadDy final : public Component {
public:
    /// In pixels.
    Vec2 CenterTouchPos() const { return _CenterTouchPos; }
    void SetCenterTouchPos(Vec2 pixels);

    float AxisX = 0, AxisY = 0;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnPress(bool pressed);
    void FollowFinger();

    Ref<SceneObject> JoyStick, Limit;
    Ref<Widget> Background;
    float XScale = 1, YScale = 1, Sharpness = 1;
    Curve Distribution;

    float NewAxisX = 0, NewAxisY = 0;
    bool IsTouched = false;
    int FingerID = -1;
    Vec2 _CenterTouchPos{0};
    /// How far the knob can leave the centre, in pixels.
    float PxRadiusWalk = 1;
};
