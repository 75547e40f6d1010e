#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Pulls the particles of a system in, so that each reaches the target as its life ends.
class ParticleToTarget final : public Component {
private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    Ref<SceneObject> Target;
    Ref<ParticleSystem> system;
};
