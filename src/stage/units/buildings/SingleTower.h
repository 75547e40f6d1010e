#pragma once

#include "engine/base/Math.h"
#include "stage/units/UnitSkin.h"

/// The model of a tower or a castle, with the weapon on top of it if it has one.
class SingleTower final : public UnitSkin {
public:
    /// The chassis turns, and the barrels rise or dip.
    void AimAt(Vec3 point);
    /// Leaves a black stump without its weapon.
    void Ruin();

private:
    void Bind(Binder& layout) override;

    Ref<SceneObject> chasis;
    std::vector<Ref<SceneObject>> _barrels;
};
