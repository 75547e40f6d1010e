#pragma once

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

class Widget;

/// Fades the widget on its object along a curve, from the moment it is shown.
class GUIOpacity final : public Component {
public:
    void Show();

private:
    void Bind(Binder& layout) override;
    void Update() override;

    MotionCurve _opacity;
    Ref<Widget> wdgMain;
    float _startTime = 0;
};
