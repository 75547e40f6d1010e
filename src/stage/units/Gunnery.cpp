/*
 * Works out how the groups of a model aim, and shows the effects of their shots. Groups point
 * along x while effects look along +z, and MuzzleRotation bridges the two. Ricochets are placed by
 * casting a ray through the target's middle.
 */
#include "stage/units/Gunnery.h"

#include <cmath>

#include "battle/WorldPoint.h"
#include "battle/rules/units/GameUnitController.h"
#include "engine/base/Random.h"
#include "engine/render/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "stage/effects/SpecialEffectManager.h"

namespace {

/// The ray starts this far before the target's middle, and ends as far behind it.
constexpr float kRicochetReach = 100;

} // namespace

Vec3 AnglesTowards(const SceneObject& group, Vec3 point)
{
    const Vec3 way = group.Parent()->InverseTransformPoint(point) - group.LocalPosition();
    // A positive turn about y carries x towards -z, hence the negated z. A point with equal x and
    // y and no z needs a lift of 45 degrees.
    return glm::degrees(Vec3(0, std::atan2(-way.z, way.x), std::atan2(way.y, std::hypot(way.x, way.z))));
}

Quat MuzzleRotation(const SceneObject& muzzle)
{
    return LookRotation(Vec3(muzzle.WorldMatrix()[0]));
}

void ShowMuzzleEffect(SPEffects effect, const SceneObject& muzzle, float distance)
{
    SpecialEffectManager::ShowEffect(effect, muzzle.Position(), MuzzleRotation(muzzle), distance);
}

void ShowRicochet(Vec3 from, Quat rotation, const GameUnitController& target)
{
    if (target.Type() != UnitType::Vehicle)
        return;
    const Vec3 middle = ToWorld(target.MidPosition());
    const Vec3 direction = Normalized(middle - from);
    // Starting near the target, not at the muzzle, keeps things further back from stopping the
    // ray. No hit gives no sparks.
    if (const auto hit = Collider::Raycast({middle - direction * kRicochetReach, direction}, 2 * kRicochetReach))
        SpecialEffectManager::ShowEffect(SPEffects::Ricochet, hit->point, rotation);
}

void MaybeShowRicochet(Vec3 from, Quat rotation, const GameUnitController& target)
{
    if (Random::Range(0, 3) == 0)
        ShowRicochet(from, rotation, target);
}
