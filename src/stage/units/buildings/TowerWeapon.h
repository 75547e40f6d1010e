#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// The groups of a building's model that make its weapon. An unarmed building has none.
struct TowerWeapon {
    /// The chassis turns, and the barrels rise or dip.
    void CorrectWeaponRot(Vec3 point) const;

    Ref<SceneObject> chasis;
    std::vector<Ref<SceneObject>> barrels;
};
