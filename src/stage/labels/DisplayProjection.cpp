#include "stage/labels/DisplayProjection.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

const Camera* FieldCamera()
{
    const Camera* topmost = nullptr;
    for (const Camera* camera : Camera::Running()) {
        const bool showsField = camera->layers.Overlaps({}) && !camera->overlay && !camera->textureSize;
        if (showsField && (!topmost || camera->order >= topmost->order))
            topmost = camera;
    }
    return topmost;
}

} // namespace

Vec3 ProjectOnDisplay(Vec3 worldPoint)
{
    const Camera* camera = FieldCamera();
    return camera ? Vec3(Canvas::FromScreen(Vec2(camera->WorldToScreenPoint(worldPoint))), 0) : Vec3(0);
}
