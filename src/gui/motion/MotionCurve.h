#pragma once

#include <string_view>

#include "engine/animation/Curve.h"

class Binder;

/// A curve with a speed and an amount: the pattern of every motion component.
struct MotionCurve {
    /// `adjustKey` names a setting of the form [speed, amount].
    void Bind(Binder& layout, std::string_view curveKey, std::string_view adjustKey);
    void Bind(Binder& layout, std::string_view curveKey, std::string_view speedKey, std::string_view amountKey);

    float operator()(float seconds) const { return amount * curve(speed * seconds); }

    Curve curve;
    float speed = 1, amount = 1;
};
