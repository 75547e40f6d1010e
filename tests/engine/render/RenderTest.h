#pragma once

#include <gmock/gmock.h>

#include "engine/base/Math.h"
#include "support/EngineTest.h"

/// Matches a vector within a distance of another.
MATCHER_P2(IsNear, expected, tolerance, "")
{
    for (int i = 0; i < arg.length(); ++i)
        *result_listener << arg[i] << ' ';
    return glm::distance(arg, expected) <= static_cast<float>(tolerance);
}

/// An engine with a camera at hand that looks straight down on the origin, a pixel to a unit, with +z up the screen.
class RenderTest : public EngineTest {
protected:
    SceneObject& BuildCameraAbove(const std::string& settings = "background: '#000000'")
    {
        return Build("{at: [0, 500, 0], rotate: [90, 0, 0], Camera: {orthographicSize: 390, " + settings + "}}");
    }
};
