#include "stage/effects/helpers/TurnToViewer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(TurnToViewer);

void TurnToViewer::Start()
{
    const Camera* camera = Camera::Newest();
    const bool looksBack = camera && camera->Object().Forward().z < 0;
    Object().SetRotation(AngleAxis(looksBack ? 180 : 0, kUp));
}
