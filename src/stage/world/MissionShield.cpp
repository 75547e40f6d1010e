/*
 * Loads the model into the look that suits this device's view, then shows that one and hides the
 * other.
 */
#include "stage/world/MissionShield.h"

#include "engine/render/Model.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(MissionShield);

void MissionShield::Bind(Binder& layout)
{
    layout.Link("Left", Left);
    layout.Link("Right", Right);
}

void MissionShield::ShowFor(bool isHost, std::string_view model)
{
    (isHost ? Left : Right)->Get<Model>()->Load(model);
    Left->SetActive(isHost);
    Right->SetActive(!isHost);
}
