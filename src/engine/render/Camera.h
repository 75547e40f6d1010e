#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Ray.h"
#include "engine/render/frame/Lighting.h"
#include "engine/render/frame/Viewpoint.h"

class RenderTarget;
class Texture;
class ViewPlan;

/// Looks along its object's +z, and draws its layers on the screen or into a texture.
class Camera final : public Listed<Camera> {
public:
    Camera();
    ~Camera() override;

    /// Gives pixels from the bottom left, and in z the depth, which is negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    Viewpoint View() const;

    /// What a camera with a `textureSize` last drew, premultiplied; null until then.
    const Texture* TargetTexture() const;

    /// Gathers what the camera sees, without OpenGL.
    void Plan(ViewPlan& plan) const;
    bool SetProperty(std::string_view name, float value) override;

    float fieldOfView = 26;     ///< Vertical, in degrees.
    float orthographicSize = 0; ///< Half the height shown; 0 for a perspective lens.
    float nearClip = 20;
    float farClip = 6000;
    Vec2 lensShift{0};
    LayerMask layers;
    Sky sky;
    int order = 0;                    ///< Later cameras draw over earlier ones.
    bool overlay = false;             ///< Draws over the interface.
    std::optional<Vec2> textureSize;  ///< In pixels. With one, the camera draws into a texture.
    std::shared_ptr<Material> filter; ///< A shader that the picture passes through on its way to the screen.

private:
    friend class Renderer;

    void Bind(Binder& layout) override;
    const RenderTarget& Target();

    std::unique_ptr<RenderTarget> _target;
    /// The view that points were last projected through, kept while it stays, as labels project hundreds a frame.
    mutable std::optional<std::pair<Viewpoint, Projection>> _projected;
};
