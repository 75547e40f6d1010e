/*
 * Checks that one press of Back gives one event, not one per frame, and that the tilt angle is
 * measured from a calibrated position.
 */
#include "core/device/InputManager.h"

#include "engine/platform/Input.h"
#include "support/CoreFixture.h"

namespace {

using InputManagerTest = CoreFixture;

TEST_F(InputManagerTest, StartsLevelAndReportsEachPressOfBackOnce)
{
    int presses = 0;
    // Connected before the component exists, so no early press is missed.
    InputManager::BackPressed.connect([&] { ++presses; });
    Build("{name: Input, InputManager: {}}");
    Input::Post(Key::Back);
    RunFrames(3);
    EXPECT_EQ(presses, 1);

    // The headless device lies flat on its back.
    InputManager::Me->CalcAngle();
    EXPECT_NEAR(InputManager::Me->CalibXAngle, 90, 0.001);
    EXPECT_NEAR(InputManager::Me->PhoneXAngle, 0, 0.001);
}

} // namespace
