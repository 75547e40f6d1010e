#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Lets a piece of wreckage fly, spin, bounce on level ground and come to rest. It meets nothing else.
class TumblingBody final : public Component {
public:
    TumblingBody() = default;
    TumblingBody(Vec3 startVelocity, Vec3 startSpin) : velocity(startVelocity), spin(startSpin) {}

    bool HasLanded() const { return _landed; }

    Vec3 velocity{0};
    Vec3 spin{0}; ///< Radians a second about the world's axes.
    float gravity = 160;
    float floor = 0;      ///< The height at which the object's origin stops; far below for one that falls through.
    float bounce = 0.35f; ///< The share of its speed and spin that it keeps at each impact.

private:
    void Bind(Binder& layout) override;
    void Update() override;

    bool _landed = false;
};
