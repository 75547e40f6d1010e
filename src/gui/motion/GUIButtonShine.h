#pragma once

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

/// Sweeps a streak of light across a button.
class GUIButtonShine final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    MotionCurve _sweep;
    Ref<SceneObject> ShineSprite;
    float InitY = 0;
};
