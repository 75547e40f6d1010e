/*
 * Keeps the particle system's rate as it was at Bind, so that each share is taken of that and not
 * of the last share set.
 */
#include "stage/effects/MovingUnitParticle.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(MovingUnitParticle);

void MovingUnitParticle::Bind(Binder& layout)
{
    layout.Sibling(MyParticle);
    InitCount = MyParticle->rate;
}

void MovingUnitParticle::SetEmition(float share)
{
    MyParticle->rate = InitCount * share;
}
