#include "stage/world/MissionShield.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(MissionShield);

void MissionShield::Bind(Binder& layout)
{
    layout.Link("Left", Left);
    layout.Link("Right", Right);
}

void MissionShield::ShowFor(bool isHost)
{
    Left->SetActive(isHost);
    Right->SetActive(!isHost);
}
