/*
 * Links an arena's parts, sets its fog, turns lights and dressing to suit the host or the guest,
 * and keeps a ground material scrolling.
 */
#include "stage/world/MissionAssets.h"

#include "battle/Mission.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(MissionAssets);

void MissionAssets::Bind(Binder& layout)
{
    layout.Field("fogStart", fogStart);
    layout.Field("fogEnd", fogEnd);
    shieldModel = layout.Required<std::string>("shieldModel");
    dustColour = layout.Required<Color>("dustColour");
    layout.Link("Actors", Actors);
    layout.Link("Lights", Lights);
    layout.Link("WorldLTR", WorldLTR);
    layout.Link("WorldRTL", WorldRTL);
    matTransparentGround = layout.Required<std::shared_ptr<Material>>("matTransparentGround");
}

void MissionAssets::ResetFromDB()
{
    Air& air = Atmosphere::Current();
    air.fogStart = fogStart;
    air.fogEnd = fogEnd;

    // The guest looks from the other end, so the lights turn half round with the view.
    Lights->SetLocalEulerAngles({0, Mission::IamHost ? 0 : 180, 0});
    WorldLTR->SetActive(Mission::IamHost);
    WorldRTL->SetActive(!Mission::IamHost);
}

void MissionAssets::Update()
{
    // Falls by half a unit a second, so one round from 1 to 0 takes two seconds before Repeat
    // wraps it.
    GroundPos = Repeat(GroundPos - 0.5f * Time::Delta(), 1);
    matTransparentGround->SetFloat("_Pos", GroundPos);
}
