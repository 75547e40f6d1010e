#include "stage/arena/Backdrop.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "stage/world/FieldCamera.h"

REGISTER_COMPONENT(Backdrop);

namespace {

/// The land begins a little further from the lens than this, and must stay behind the edge.
constexpr float kUsualEdgeDistance = 900;

} // namespace

void Backdrop::Bind(Binder& layout)
{
    layout.Field("edge", _edge);
    layout.Field("rise", _rise);
    const auto [top, middle, horizon] = layout.Required<std::array<Color, 3>>("sky");
    _sky = {.background = horizon, .top = top, .middle = middle};
}

void Backdrop::LateUpdate()
{
    Camera* camera = FieldCamera();
    if (!camera)
        return;
    // It does not follow along x, so that near hills slide past far ones as the camera pans.
    const Vec3 lens = Object().Parent()->InverseTransformPoint(camera->Object().Position());
    const Vec2 toEdge(_edge - lens.z, lens.y);
    Object().SetLocalPosition({0, lens.y, lens.z});
    Object().SetLocalEulerAngles({glm::degrees(std::atan2(toEdge.y, toEdge.x)) - _rise, 0, 0});
    Object().SetLocalScale(std::max(glm::length(toEdge) / kUsualEdgeDistance, 1.0f));

    const Viewpoint view = camera->View();
    const Vec3 horizon = view.Project(view.position + Object().Forward() * kUsualEdgeDistance);
    camera->sky = _sky;
    camera->sky.height = horizon.z > 0 ? Clamp01(1 - horizon.y) : 1;
}
