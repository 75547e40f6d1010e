#pragma once

#include <string>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class ParticleSystem;

/// A star that sets off to its right, curves round to a target on the canvas and vanishes there.
/// Its distances and speeds are in half heights of the canvas.
class MovingStar final : public Component {
public:
    enum class StarKind { Home, MissionAction };

    /// Raised just before it is destroyed.
    Signal<> Arrived;
    /// What a MissionAction star adds to the drop resource when it arrives.
    int Value = 0;

private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    void Arrive();

    Ref<SceneObject> target;
    Ref<ParticleSystem> Trail;
    StarKind starKind = StarKind::Home;
    float TimeScale = 1, InitSpeed = 1, Acceleration = 1;
    /// Over the distance to the target.
    Curve curvAcc, curvScale;
    /// Within the first it is also pulled straight in; within the second it has arrived.
    float fastDist = 1, minDist = 0.2f;
    std::string clipStart, clipEnd;
    Vec3 vel{0};
};
