#pragma once

#include "engine/scene/SceneObject.h"
#include "stage/effects/SPEffects.h"

/// The gun in a soldier's hands: where it fires from, and what that looks like.
struct SoldierWeapon {
    Ref<SceneObject> MuzzlePos;
    SPEffects ShootEffect = SPEffects::None;
};
