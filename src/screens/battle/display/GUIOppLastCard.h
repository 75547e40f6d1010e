#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CardFace;
class Widget;

/// A card that the opponent has just played. It pops up, glides along the strip and fades.
class GUIOppLastCard final : public Component {
public:
    void Show(Vec3 position, int uid);

    Vec3 desPos{0};

private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<CardFace> _face;
    Ref<Widget> _myWidget;
    Curve curvShow;
    float lifeDuration = 2, speedMltplyr = 1;
    float _lifeTime = 0, _percent = 0;
};
