/*
 * Adds a light and an optional flare to the view plan, both scaled by an intensity that can be
 * animated.
 */
#include "engine/render/PointLight.h"

#include "engine/render/frame/ViewPlan.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(PointLight);

void PointLight::AddTo(ViewPlan& plan) const
{
    constexpr float kFaintest = 0.02f;
    // Below 0.02 the flare is skipped too.
    if (intensity < kFaintest)
        return;
    // A range of 0 leaves a lamp that shows only its flare.
    if (range > 0)
        plan.AddLight({Object().Position(), range, Vec3(color.r, color.g, color.b) * intensity});
    if (flare)
        flare->AddTo(plan, Object().Position(), color, intensity);
}

bool PointLight::SetProperty(std::string_view name, float value)
{
    if (name == "intensity")
        intensity = value;
    return name == "intensity";
}

void PointLight::Bind(Binder& layout)
{
    layout.Field("colour", color);
    layout.Field("intensity", intensity);
    layout.Field("range", range);
    layout.Field("flare", flare);
}
