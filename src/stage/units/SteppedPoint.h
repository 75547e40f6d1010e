#pragma once

#include <utility>

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

/// A point that moves once in every fixed step, and is seen gliding in between.
class SteppedPoint {
public:
    void JumpTo(Vec3 point) { _from = _to = point; }
    /// Called in every fixed step, also when the point stands still.
    void StepTo(Vec3 point) { _from = std::exchange(_to, point); }
    Vec3 Now() const { return Lerp(_from, _to, Time::FixedStepFraction()); }

private:
    Vec3 _from{0}, _to{0};
};
