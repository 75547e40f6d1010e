#pragma once

#include "engine/base/Math.h"
#include "stage/effects/SPEffects.h"

class GameUnitController;
class SceneObject;

// Aiming and firing with the groups of a model, which point along their own x.

/// The turn about y and the lift about z that would point a group at a point of the world.
Vec3 AnglesTowards(const SceneObject& group, Vec3 point);
/// The rotation whose +z lies along the group's x, as effects want it.
Quat MuzzleRotation(const SceneObject& muzzle);
void ShowMuzzleEffect(SPEffects effect, const SceneObject& muzzle, float distance);

/// Sparks where a shot from that point meets a vehicle; other targets give none.
void ShowRicochet(Vec3 from, Quat rotation, const GameUnitController& target);
/// The same for one shot in three.
void MaybeShowRicochet(Vec3 from, Quat rotation, const GameUnitController& target);
