#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

class Sprite;

/// Grows and fades a frame over and over, to draw the eye to what is inside it.
class GUIFadingHollow final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Sprite> Hollow;
    MotionCurve _growth, _opacity;
    Vec2 _startSize{0};
};
