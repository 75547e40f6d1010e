#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class LensFlare;

/// Lets an effect's flare follow a curve over the effect's age.
class SpecialEffectSample final : public Component {
private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    Ref<LensFlare> LensFlareEff;
    float BrightnessMltplyr = 1;
    Curve curvFlareBrightness;
    float StartTime = 0;
};
