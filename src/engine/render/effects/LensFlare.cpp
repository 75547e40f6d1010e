/*
 * Draws its flare at the object's position, in white light.
 */
#include "engine/render/effects/LensFlare.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(LensFlare);

void LensFlare::AddTo(ViewPlan& plan) const
{
    flare.AddTo(plan, Object().Position(), Color::White(), brightness);
}

bool LensFlare::SetProperty(std::string_view name, float value)
{
    if (name == "brightness")
        brightness = value;
    return name == "brightness";
}

void LensFlare::Bind(Binder& layout)
{
    // The flare's settings stand among the component's own, not under a key of their own.
    Read(layout.AllSettings(), flare);
    layout.Field("brightness", brightness);
}
