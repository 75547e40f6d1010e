/*
 * Loads a curve with its speed and amount, from one paired setting or two separate ones.
 */
#include "gui/motion/MotionCurve.h"

#include "engine/scene/Binder.h"

void MotionCurve::Bind(Binder& layout, std::string_view curveKey, std::string_view adjustKey)
{
    // Starts from the current values, so both overloads offer Field the same defaults. A setting
    // of [2, 10] yields 10 * curve(2 * seconds).
    Vec2 adjust{speed, amount};
    layout.Field(curveKey, curve);
    layout.Field(adjustKey, adjust);
    speed = adjust.x;
    amount = adjust.y;
}

void MotionCurve::Bind(Binder& layout, std::string_view curveKey, std::string_view speedKey, std::string_view amountKey)
{
    layout.Field(curveKey, curve);
    layout.Field(speedKey, speed);
    layout.Field(amountKey, amount);
}
