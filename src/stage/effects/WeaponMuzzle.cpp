/*
 * Init has the manager clone this object with one of its clips, then varies the clone and times
 * its tracer. The sample itself stays unchanged.
 */
#include "stage/effects/WeaponMuzzle.h"

#include "engine/base/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "stage/effects/SpecialEffectManager.h"

REGISTER_COMPONENT(WeaponMuzzle);

namespace {

constexpr float kTracerSecondsPerUnit = 0.0002f;

} // namespace

void WeaponMuzzle::Bind(Binder& layout)
{
    layout.LinkIfPresent("EffParticles", EffParticles);
    layout.Field("clips", clips);
}

void WeaponMuzzle::Init(Vec3 position, Quat rotation, bool randomRoll, float distance) const
{
    SceneObject& clone = SpecialEffectManager::ShowEffectInit(Object(), position, rotation, clips);
    if (randomRoll) {
        clone.Rotate({0, 0, Random::Range(0.0f, 360.0f)});
        clone.SetLocalScale(clone.LocalScale() * Random::Range(0.75f, 1.5f));
    }
    // The clone's own tracer is set, not the sample's. Both ends of the range are equal, so its
    // life is exact: a distance of 500 gives 0.1 seconds.
    if (ParticleSystem* tracer = clone.Get<WeaponMuzzle>()->EffParticles)
        tracer->source.life = {distance * kTracerSecondsPerUnit, distance * kTracerSecondsPerUnit};
}
