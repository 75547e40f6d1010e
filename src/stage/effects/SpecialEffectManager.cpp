/*
 * Bind links one sample object to each kind in the table, and ShowEffect clones the sample for the
 * kind asked for. A sample with a WeaponMuzzle goes through that component's Init, which comes
 * back to ShowEffectInit for the clone and then adjusts it; others go there directly. Shown is
 * raised by ShowEffect alone, so a direct call of ShowEffectInit goes unannounced.
 */
#include "stage/effects/SpecialEffectManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "stage/effects/WeaponMuzzle.h"

REGISTER_COMPONENT(SpecialEffectManager);

namespace {

// FireTruck and None have no sample, so asking for them shows nothing.
constexpr std::pair<SPEffects, std::string_view> kSampleNames[] = {
    {SPEffects::RifleMuzzle, "SampleRifleMuzzleEffect"},
    {SPEffects::ShotgunMuzzle, "SampleShotgunMuzzleEffect"},
    {SPEffects::PistolMuzzle, "SamplePistolMuzzleEffect"},
    {SPEffects::SniperMuzzle, "SampleSniperMuzzleEffect"},
    {SPEffects::MachinegunMuzzle, "SampleMachineMuzzleEffect"},
    {SPEffects::RPGMuzzle, "SampleRPGMuzzleEffect"},
    {SPEffects::TankShotMuzzle, "SampleTankShotMuzzle"},
    {SPEffects::ACPMuzzle, "SampleACPMuzzleEffect"},
    {SPEffects::GroundExplosionSmall, "SampleMissileExplosionGround"},
    {SPEffects::VehicleExplosionSmall, "SampleMissileExplosionVehicle"},
    {SPEffects::BigExplosion, "SampleBigExplosion"},
    {SPEffects::FighterExplosion, "SampleFighterExplosion"},
    {SPEffects::HealthBomb, "SampleHealthExplosion"},
    {SPEffects::EMPBomb, "SampleEMPExplosion"},
    {SPEffects::AtomicBomb, "SampleAtomicExplosion"},
    {SPEffects::DamageBoost, "SampleDamageBoost"},
    {SPEffects::Toxin, "SampleToxin"},
    {SPEffects::Napalm, "SampleNapalm"},
    {SPEffects::DamageBoostStart, "SampleDamageBoostStart"},
    {SPEffects::ToxinStart, "SampleToxinStart"},
    {SPEffects::NapalmStart, "SampleNapalmStart"},
    {SPEffects::HealthStart, "SampleHealthStart"},
    {SPEffects::Blood, "SampleBloodEffect"},
    {SPEffects::GroundBlast, "SampleGroundBlast"},
    {SPEffects::Ricochet, "SampleRicochet"},
};

} // namespace

void SpecialEffectManager::Bind(Binder& layout)
{
    for (const auto& [kind, name] : kSampleNames) {
        layout.Link(name, _samples[kind]);
        // A sample is only a pattern to clone, so it is switched off as soon as it is linked.
        _samples[kind]->SetActive(false);
    }
}

void SpecialEffectManager::ShowEffect(SPEffects kind, Vec3 position, Quat rotation, float distance)
{
    // Without a manager or a sample the call does nothing, and Shown is not raised either.
    if (!Me || !Me->_samples.contains(kind))
        return;
    const SceneObject& sample = *Me->_samples[kind];
    // The comparison relies on the order of SPEffects: the kinds from RifleMuzzle to
    // MachinegunMuzzle get a random roll and size, while RPGMuzzle, TankShotMuzzle and ACPMuzzle
    // do not.
    if (const auto* muzzle = sample.Get<WeaponMuzzle>())
        muzzle->Init(position, rotation, kind <= SPEffects::MachinegunMuzzle, distance);
    else
        ShowEffectInit(sample, position, rotation);
    Shown.emit(kind, position);
}

// Returns the clone so that the caller can adjust it further, as WeaponMuzzle does.
SceneObject& SpecialEffectManager::ShowEffectInit(const SceneObject& sample, Vec3 position, Quat rotation,
                                                  std::span<const std::string> sounds)
{
    SceneObject& clone = sample.Clone(sample.Parent());
    clone.SetPosition(position);
    clone.SetRotation(rotation);
    if (auto* audio = clone.Get<AudioSource>()) {
        // With no sounds given, the clone keeps the clip of its sample.
        if (!sounds.empty())
            audio->clip = Random::Pick(sounds);
        audio->pitch = Random::Range(0.7f, 1.3f);
        audio->volume = Random::Range(0.8f, 1.0f);
        audio->Play();
    }
    return clone;
}

bool SpecialEffectManager::ShakesCamera(SPEffects kind)
{
    // The range takes in four neighbouring kinds, so a kind inserted between them in SPEffects
    // would shake the camera too.
    return (kind >= SPEffects::GroundExplosionSmall && kind <= SPEffects::FighterExplosion) ||
           kind == SPEffects::AtomicBomb;
}
