#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Gives the particles beside it the colour of whatever the arena's ground throws up.
class GroundDust final : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override;

    Ref<ParticleSystem> _particles;
};
