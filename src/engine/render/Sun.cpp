/*
 * Finds the light for a set of layers from their newest sun, or the default Sunlight where there
 * is none.
 */
#include "engine/render/Sun.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Sun);

Sunlight Sun::InWorld(LayerMask layers)
{
    const Sun* sun = Newest(layers);
    if (!sun)
        return {};
    // This copies the Sunlight part alone, so turning the direction below leaves the component's
    // own setting as it was.
    Sunlight light = *sun;
    light.direction = sun->Object().Rotation() * light.direction;
    light.shadowCenter = sun->Object().Position();
    return light;
}

bool Sun::SetProperty(std::string_view name, float value)
{
    if (name == "strength")
        strength = value;
    return name == "strength";
}

void Sun::Bind(Binder& layout)
{
    layout.Field("direction", direction);
    layout.Field("colour", color);
    layout.Field("strength", strength);
    layout.Field("shadows", shadows);
    layout.Field("shadowDistance", shadowDistance);
    layout.Field("shadowRadius", shadowRadius);
}
