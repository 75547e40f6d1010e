#pragma once

#include "gui/motion/PoseMotion.h"

/// Scales, turns and fades its object after a delay. Switching the object on is left to the caller.
class GUIRotScaleOpacAdvanced final : public PoseMotion {
public:
    void Show(float delay);
};
