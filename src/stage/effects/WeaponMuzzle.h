#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class ParticleSystem;

/// The sample of a muzzle flash, with its shot sounds and its tracer.
class WeaponMuzzle final : public Component {
public:
    /// Shows a clone, whose tracer lives long enough to cover the distance.
    void Init(Vec3 position, Quat rotation, bool randomRoll, float distance) const;

private:
    void Bind(Binder& layout) override;

    Ref<ParticleSystem> EffParticles;
    std::vector<std::string> clips;
};
