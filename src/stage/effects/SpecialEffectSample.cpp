/*
 * Sets the brightness of the lens flare each frame from a curve, read at the seconds since Awake
 * and scaled by a multiplier.
 */
#include "stage/effects/SpecialEffectSample.h"

#include "engine/render/effects/LensFlare.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(SpecialEffectSample);

void SpecialEffectSample::Bind(Binder& layout)
{
    LensFlareEff = Object().GetInChildren<LensFlare>();
    layout.Field("BrightnessMltplyr", BrightnessMltplyr);
    layout.Field("curvFlareBrightness", curvFlareBrightness);
}

void SpecialEffectSample::Awake()
{
    StartTime = Time::Now();
}

void SpecialEffectSample::Update()
{
    // The flare is optional; an effect without one is left alone.
    if (LensFlareEff)
        LensFlareEff->brightness = curvFlareBrightness(Time::Now() - StartTime) * BrightnessMltplyr;
}
