/*
 * Aims a building's weapon in two parts: the chassis takes only the turn about the vertical, then
 * each barrel only its rise.
 */
#include "stage/units/buildings/TowerWeapon.h"

#include "stage/units/Gunnery.h"

void TowerWeapon::CorrectWeaponRot(Vec3 point) const
{
    if (chasis)
        chasis->SetLocalEulerAngles({0, AnglesTowards(*chasis, point).y, 0});
    for (SceneObject* barrel : barrels)
        barrel->SetLocalEulerAngles({0, 0, AnglesTowards(*barrel, point).z});
}
