#pragma once

#include "engine/base/Math.h"
#include "gui/motion/MotionCurve.h"
#include "gui/motion/PoseMotion.h"

/// Moves, scales, turns and fades its object.
class GUIPosRotScale final : public PoseMotion {
public:
    /// Starts that many seconds from now; with `initLocalpos`, around where the object stands.
    void Init(float startTime, bool initLocalpos);

    Vec3 localPos{0};

private:
    void Bind(Binder& layout) override;
    void Update() override;

    MotionCurve _x, _y;
};
