/*
 * Sets a gauge from the touched point, snapped to even steps when there are several.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Slider);

void Slider::Bind(Binder& layout)
{
    TouchArea::Bind(layout);
    BindGauge(layout);
    layout.Field("steps", _steps);
}

void Slider::OnPointAt(Vec2 point)
{
    const auto gaps = static_cast<float>(_steps - 1);
    // With 5 steps, 0.6 becomes 2.4, then 2, then 0.5; a single step would divide by zero.
    SetValue(_steps > 1 ? std::round(ValueAt(point) * gaps) / gaps : ValueAt(point));
}
