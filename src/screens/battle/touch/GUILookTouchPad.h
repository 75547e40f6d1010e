#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// A pad that turns a finger's speed into two look axes, shaped by a curve. They are 0 outside a running battle.
class GUILookTouchPad final : public Component {
public:
    float AxisX = 0, AxisY = 0;
    /// The player's own factor on top of the pad's.
    float SettingSensitivity = 1;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Update() override;

    void OnPress(bool pressed);
    float SensitivityFunction(float delta) const;

    float Sensitivity = 2;
    /// An axis covers one part in this many of its way each frame, and at most all of it.
    float Smoothing = 0.1f;
    Curve curve;

    bool IsTouched = false;
    int FingerID = -1;
    Vec2 PrevTouchPos{0};
};
