#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

/// Bobs its object up and down around where it started.
class GUIMoving final : public Component {
private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    MotionCurve _y;
    Vec3 initPos{0};
};
