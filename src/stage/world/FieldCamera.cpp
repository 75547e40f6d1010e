/*
 * Picks the running camera with the highest order among those that draw the field straight to the
 * screen; of equals, the later in the list wins.
 */
#include "stage/world/FieldCamera.h"

#include "engine/render/Camera.h"

Camera* FieldCamera()
{
    Camera* topmost = nullptr;
    for (Camera* camera : Camera::Running()) {
        const bool showsField = camera->layers.Overlaps({}) && !camera->overlay && !camera->textureSize;
        if (showsField && (!topmost || camera->order >= topmost->order))
            topmost = camera;
    }
    return topmost;
}
