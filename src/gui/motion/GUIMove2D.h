#pragma once

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

/// Moves its object along two curves around its parent, on a clock that runs only while it is shown.
class GUIMove2D final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    MotionCurve _x, _y;
    float timer = 0;
};
