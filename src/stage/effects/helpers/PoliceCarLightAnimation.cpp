/*
 * Sets the light's intensity each frame from the curve alone, keeping no state between frames.
 */
#include "stage/effects/helpers/PoliceCarLightAnimation.h"

#include "engine/render/PointLight.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(PoliceCarLightAnimation);

void PoliceCarLightAnimation::Bind(Binder& layout)
{
    layout.Field("Curve", Curve);
    layout.Field("PhaseDiff", PhaseDiff);
    layout.Field("SpeedMltplyr", SpeedMltplyr);
    layout.Field("AmountMltplyr", AmountMltplyr);
    layout.Sibling(light);
}

void PoliceCarLightAnimation::Update()
{
    // The phase is taken off before the speed applies: at time 3, with phase 0.5 and speed 2, the
    // curve is read at 5.
    light->intensity = Curve(SpeedMltplyr * (Time::Now() - PhaseDiff)) * AmountMltplyr;
}
