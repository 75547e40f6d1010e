#pragma once

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

class Widget;

/// The base of the components that scale, turn and fade their object from a start time on.
/// Without `curvOpac`, the opacity is left alone.
class PoseMotion : public Component {
protected:
    void Bind(Binder& layout) override;
    void Update() override { Pose(1); }

    /// The offset is in game time from now; a negative one starts part-way.
    void StartIn(float offset);
    float Elapsed() const;
    void Pose(float scaleFactor);

private:
    MotionCurve _scale, _rotation, _opacity;
    Ref<Widget> MyWidget;
    float _startTime = 0;
};
