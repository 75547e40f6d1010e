#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// An icon that swings out, rests, flies to a destination and removes itself.
class Collectable final : public Component {
public:
    /// Starts from where it is.
    void Show();

private:
    void Bind(Binder& layout) override;

    Routine Fly(Vec3 start, Vec3 end);
    Vec3 RandomSwing() const;

    Ref<SceneObject> tranDest;
    float randMagnitude = 0;
    // Seconds of game time: the flight, the moment of its one pause, and that pause's length.
    float lifeTime = 1, waitDelay = 0, waitDur = 0;
    /// Over the flight, from 0 to 1.
    Curve curvSpeed, curvRandomness, curvScale;
};
