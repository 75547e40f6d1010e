#pragma once

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

class Label;
class Widget;

/// The banner that hails a multi-kill. It stays active; its curves take it out of sight.
class GUIKills final : public Component {
public:
    void ShowKills(int killNo);

    /// From 0; at 1 the banner is gone.
    float Percent = 1;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Label> lblKillText, lblKillNo, lblKillPrize;
    Ref<Widget> _myWidget;
    MotionCurve _scale, _opacity, _rotation;
};
