/*
 * Looks up the air that applies to a view and reads an atmosphere's settings from a layout.
 */
#include "engine/render/Atmosphere.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Atmosphere);

Air& Atmosphere::Current()
{
    // Shared by all callers, so a value written here is still there at the next call without an
    // atmosphere.
    static Air unseen;
    Atmosphere* atmosphere = Newest();
    return atmosphere ? *atmosphere : unseen;
}

Air Atmosphere::Of(LayerMask layers)
{
    // Returned as a copy, so changing the result leaves the atmosphere alone.
    const Air* air = Newest(layers);
    return air ? *air : Air();
}

void Atmosphere::Bind(Binder& layout)
{
    layout.Field("skyAmbient", skyAmbient);
    layout.Field("groundAmbient", groundAmbient);
    layout.Field("fog", fog);
    layout.Field("fogColour", fogColor);
    layout.Field("fogStart", fogStart);
    layout.Field("fogEnd", fogEnd);
    layout.Field("hazeRange", hazeRange);
}
