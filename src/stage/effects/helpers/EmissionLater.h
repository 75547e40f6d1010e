#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

/// Changes the rate of some particle systems, once, some time after it is enabled.
class EmissionLater final : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Update() override;

    float finalEmission = 0;
    float lifeTime = 1;
    std::vector<Ref<ParticleSystem>> effects;
    bool _activated = false;
    float _startTime = 0;
};
