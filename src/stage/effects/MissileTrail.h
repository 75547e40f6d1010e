#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Trail;

/// Fades a projectile's trail from the moment of its launch.
class MissileTrail final : public Component {
private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    Color colMain;
    Ref<Trail> _trail;
    std::vector<Color> _freshColors;
};
