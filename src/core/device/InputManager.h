#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// Watches the device's back key, and reads how far the device is tilted.
class InputManager final : public Component {
public:
    /// Reads the tilt, measured from the reference.
    void CalcAngle();
    /// Makes the present tilt the reference.
    void Calibrate();

    static inline Ref<InputManager> Me;
    /// The navigator goes back, unless the menu tutorial holds the screen.
    static inline Signal<> BackPressed;

    // Degrees.
    float PhoneXAngle = 0, PhoneZAngle = 0;
    float CalibXAngle = 0, CalibZAngle = 0;

private:
    void Awake() override { Me = this; }
    void Start() override { Calibrate(); }
    void Update() override;
};
