/*
 * Each frame copies the live particles out, moves them towards the target by their age, and writes
 * them back.
 */
#include "stage/effects/helpers/ParticleToTarget.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ParticleToTarget);

namespace {

// Scratch space shared by all instances, filled anew in each Update; it holds at most 1000
// particles.
std::array<Particle, 1000> particles;

} // namespace

void ParticleToTarget::Bind(Binder& layout)
{
    layout.Link("Target", Target);
    layout.LinkIfPresent("system", system);
}

void ParticleToTarget::Start()
{
    if (!system)
        system = Object().Get<ParticleSystem>();
    // Switching itself off when no system is found lets Update use the system unchecked.
    if (system)
        system->Play();
    else
        SetEnabled(false);
}

void ParticleToTarget::Update()
{
    if (!Target)
        return;
    const Vec3 target = Target->Position();
    const std::span live = std::span(particles).first(system->GetParticles(particles));
    for (Particle& particle : live)
        particle.position = Lerp(particle.position, target, particle.Age());
    system->SetParticles(live);
}
