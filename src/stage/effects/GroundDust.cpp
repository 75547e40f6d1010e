/*
 * Whenever it is enabled, replaces all colour stops of the particles with the arena's one dust
 * colour; without mission assets they keep their own.
 */
#include "stage/effects/GroundDust.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "stage/world/MissionAssets.h"

REGISTER_COMPONENT(GroundDust);

void GroundDust::Bind(Binder& layout)
{
    layout.Sibling(_particles);
}

void GroundDust::OnEnable()
{
    if (const MissionAssets* arena = MissionAssets::Me)
        _particles->source.colors.stops = {arena->dustColour};
}
