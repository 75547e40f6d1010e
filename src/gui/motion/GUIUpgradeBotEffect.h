#pragma once

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

/// Runs a scanning line up and down.
class GUIUpgradeBotEffect final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    MotionCurve _sweep;
    Ref<SceneObject> Radar;
    float InitX = 0;
};
