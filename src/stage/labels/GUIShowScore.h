#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Label;
class Widget;

/// A gain or a loss that floats up, fades and removes itself.
class GUIShowScore final : public Component {
public:
    void Initialize(int score, Vec3 worldPoint);
    void InitializeLocal(int score, Vec3 displayPosition);

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Curve curvPosY;
    Ref<Label> lblGainScore;
    Vec2 RandomScale{1, 1}; ///< the least and the most
    float LifeTime = 2;
    Ref<Widget> _myWidget;
    float _timer = 0;
};
