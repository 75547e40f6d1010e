/*
 * Sets the rotation once, in Start: half a turn when the field camera looks towards -z, otherwise
 * none, also without a camera.
 */
#include "stage/effects/helpers/TurnToViewer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "stage/world/FieldCamera.h"

REGISTER_COMPONENT(TurnToViewer);

void TurnToViewer::Start()
{
    const Camera* camera = FieldCamera();
    const bool looksBack = camera && camera->Object().Forward().z < 0;
    Object().SetRotation(AngleAxis(looksBack ? 180 : 0, kUp));
}
