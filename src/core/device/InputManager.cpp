/*
 * Turns the accelerometer's pull into tilt angles against a stored reference, and signals presses
 * of the back key.
 */
#include "core/device/InputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(InputManager);

void InputManager::CalcAngle()
{
    const Vec3 pull = Platform::Current().Acceleration();
    // The lower bound keeps the division below from dividing by zero in free fall.
    const float length = std::clamp(std::hypot(pull.y, pull.z), 0.01f, 1000.0f);
    const auto angleOf = [&](float part) { return glm::degrees(std::asin(std::clamp(part / length, -1.0f, 1.0f))); };
    PhoneXAngle = -angleOf(pull.z) - CalibXAngle;
    PhoneZAngle = angleOf(pull.x) - CalibZAngle;
}

void InputManager::Calibrate()
{
    CalcAngle();
    // PhoneXAngle already has the old reference taken off, so adding it restores the raw tilt: 10
    // + 5 = 15.
    CalibXAngle += PhoneXAngle;
    CalibZAngle += PhoneZAngle;
}

void InputManager::Update()
{
    if (Input::KeyPressed(Key::Back))
        BackPressed.emit();
}
