/*
 * Gathers the turret and barrel groups into the weapon, and on Ruin hides the turret, blackens the
 * model and starts the wreck's fire and smoke.
 */
#include "stage/units/buildings/SingleTower.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SingleTower);

void SingleTower::Bind(Binder& layout)
{
    UnitSkin::Bind(layout);
    Weapon = {Group("turret"), Groups("barrel")};
}

void SingleTower::Ruin()
{
    SetActive(Weapon.chasis, false);
    Scorch(Object());
    ShowKillParticles();
}
