#pragma once

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

class Widget;

/// Fades the widget on its object along a curve, without end.
class GUIBlink final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    MotionCurve _blink;
    Ref<Widget> myWidget;
};
