/*
 * Goes from world to screen to canvas coordinates, with z at 0; without a field camera it gives
 * the origin.
 */
#include "stage/labels/DisplayProjection.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "stage/world/FieldCamera.h"

Vec3 ProjectOnDisplay(Vec3 worldPoint)
{
    const Camera* camera = FieldCamera();
    return camera ? Vec3(Canvas::FromScreen(Vec2(camera->WorldToScreenPoint(worldPoint))), 0) : Vec3(0);
}
