/*
 * OnEnable notes the time, and the first Update past lifeTime sets the rate on all linked systems.
 */
#include "stage/effects/helpers/EmissionLater.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(EmissionLater);

void EmissionLater::Bind(Binder& layout)
{
    layout.Field("finalEmission", finalEmission);
    layout.Field("lifeTime", lifeTime);
    layout.Link("effects", effects);
}

void EmissionLater::OnEnable()
{
    _activated = false;
    _startTime = Time::Now();
}

void EmissionLater::Update()
{
    if (_activated || Time::Now() - _startTime <= lifeTime)
        return;
    // Stops later frames from writing the rate again, so it can be changed elsewhere afterwards.
    // Enabling the component anew rearms it.
    _activated = true;
    for (ParticleSystem* effect : effects)
        effect->rate = finalEmission;
}
