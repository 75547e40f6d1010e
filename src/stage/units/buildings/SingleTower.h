#pragma once

#include "stage/units/UnitSkin.h"
#include "stage/units/buildings/TowerWeapon.h"

/// The model of a tower or a castle.
class SingleTower final : public UnitSkin {
public:
    /// Leaves a black stump without its weapon.
    void Ruin();

    TowerWeapon Weapon;

private:
    void Bind(Binder& layout) override;
};
