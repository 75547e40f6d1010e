#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Dust or exhaust that follows its unit's speed.
class MovingUnitParticle final : public Component {
public:
    /// As a share of the rate that the particle system was described with.
    void SetEmition(float share);

private:
    void Bind(Binder& layout) override;

    Ref<ParticleSystem> MyParticle;
    float InitCount = 0;
};
