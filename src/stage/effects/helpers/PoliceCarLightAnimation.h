#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class PointLight;

/// Drives its object's light by a curve over game time.
class PoliceCarLightAnimation final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    ::Curve Curve;
    float PhaseDiff = 0, SpeedMltplyr = 1, AmountMltplyr = 1;
    Ref<PointLight> light;
};
