#include "stage/units/buildings/SingleTower.h"

#include "engine/scene/Binder.h"
#include "stage/units/Gunnery.h"

REGISTER_COMPONENT(SingleTower);

void SingleTower::Bind(Binder& layout)
{
    UnitSkin::Bind(layout);
    chasis = Group("turret");
    _barrels = Groups("barrel");
}

void SingleTower::AimAt(Vec3 point)
{
    if (!chasis)
        return;
    chasis->SetLocalEulerAngles(AnglesTowards(*chasis, point) * kUp);
    for (SceneObject* barrel : _barrels)
        barrel->SetLocalEulerAngles(AnglesTowards(*barrel, point) * kForward);
}

void SingleTower::Ruin()
{
    SetActive(chasis, false);
    Scorch(Object());
    ShowKillParticles();
}
