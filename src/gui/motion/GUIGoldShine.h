#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Sprite;

/// Makes turning glints come and go, each along a curve of its own.
class GUIGoldShine final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    std::vector<Ref<Sprite>> GoldShines;
    std::vector<Curve> ShineCurves;
};
