#pragma once

#include "stage/effects/SPEffects.h"
#include "stage/units/UnitSkin.h"

/// What falls on a bomb's area, and the effects that it has there.
class SingleBomb final : public UnitSkin {
public:
    /// Shows the bomb, and plays its fall with its sound.
    void Drop();

    SPEffects startEffect = SPEffects::None, passiveEffect = SPEffects::None;

private:
    void Bind(Binder& layout) override;

    Ref<AnimationPlayer> _animation;
};
