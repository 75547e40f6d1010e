/*
 * Turns a camera's settings and its object's pose into a Viewpoint, from which projected points,
 * picking rays, the plan of what to draw and the size of the target are all derived. Plan gathers
 * the scene for a view, and Target keeps the texture that matches its size.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Platform.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sun.h"
#include "engine/render/gl/ViewPainter.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Camera);

namespace {

constexpr float kUsualSkyHeight = 0.19f;

} // namespace

// Defined here because the header only declares RenderTarget, and unique_ptr needs the whole type
// to destroy one.
Camera::Camera() = default;
Camera::~Camera() = default;

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    const Viewpoint view = View();
    // Comparing whole views means that any change of pose, lens or size renews the projection,
    // with no one having to report it.
    if (!_projected || _projected->first != view)
        _projected.emplace(view, Projection(view));
    return _projected->second.Project(point) * Vec3(view.pixels, 1);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const
{
    const Viewpoint view = View();
    // The ray is asked for by fraction of the picture: pixel (400, 150) of 800 by 600 is (0.5,
    // 0.25).
    return view.RayThrough(pixel / Vec2(view.pixels));
}

Viewpoint Camera::View() const
{
    // A texture size takes precedence over the screen's. Fractions are cut off, and the lower
    // limit of 1 keeps the divisions by this size valid.
    const glm::ivec2 pixels = glm::max(textureSize ? *textureSize : Screen::Size(), Vec2(1));
    return {
        Object().Position(), Object().Rotation(), fieldOfView, orthographicSize, nearClip, farClip, lensShift, pixels};
}

const Texture* Camera::TargetTexture() const
{
    return _target ? &_target->ColorTexture() : nullptr;
}

void Camera::Plan(ViewPlan& plan) const
{
    // Begin sets the view, light, air and sky before any drawable adds itself, and Finish closes
    // the plan after the last.
    plan.Begin(View(), Sun::InWorld(layers), Atmosphere::Of(layers), sky);
    Drawable::AddAllTo(plan, layers);
    plan.Finish();
}

// Returns whether the name was recognised; the field of view is the only property that can be set
// this way.
bool Camera::SetProperty(std::string_view name, float value)
{
    if (name == "fieldOfView")
        fieldOfView = value;
    return name == "fieldOfView";
}

void Camera::Bind(Binder& layout)
{
    layout.Field("fieldOfView", fieldOfView);
    layout.Field("orthographicSize", orthographicSize);
    layout.Field("nearClip", nearClip);
    layout.Field("farClip", farClip);
    layout.Field("lensShift", lensShift);
    layout.Field("layers", layers);
    layout.Field("order", order);
    layout.Field("overlay", overlay);
    layout.Field("textureSize", textureSize);
    layout.Field("filter", filter);
    layout.Field("background", sky.background);
    if (const DataNode& gradient = layout.Setting("sky")) {
        const auto [top, middle, horizon] = gradient.As<std::array<Color, 3>>();
        // The layout lists the colours from the top down. This replaces the whole sky, so
        // skyHeight has to be read after it.
        sky = {horizon, top, middle, kUsualSkyHeight};
        layout.Field("skyHeight", sky.height);
    }
}

// Remade only when the size changes, which ends the life of the texture that TargetTexture gave
// out before.
const RenderTarget& Camera::Target()
{
    const glm::ivec2 size = View().pixels;
    if (!_target || glm::ivec2(_target->Width(), _target->Height()) != size)
        _target = std::make_unique<RenderTarget>(size.x, size.y, ViewPainter::kSamples);
    return *_target;
}
