#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

/// Moves its object along two curves around where it started, from the moment it is shown.
class GUIPos final : public Component {
public:
    void Show();

private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    MotionCurve _x, _y;
    Vec3 localPos{0};
    float _startTime = 0;
};
