/*
 * Converts between world points and shares of the picture. HalfView gives the extent that the
 * matrix, Project and RayThrough all rely on, so the three agree; a change to the lens in one
 * needs the same in the others.
 */
#include "engine/render/frame/Viewpoint.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

Vec2 Viewpoint::HalfView() const
{
    const float height = IsOrthographic() ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
    return {height * static_cast<float>(pixels.x) / static_cast<float>(pixels.y), height};
}

Mat4 Viewpoint::ViewProjection() const
{
    // A perspective frustum is described by its extent at the near plane, so the extent per unit
    // of depth is multiplied by that distance.
    const Vec2 half = HalfView() * (IsOrthographic() ? 1 : nearClip);
    const Mat4 lens = IsOrthographic() ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
    return glm::translate(Mat4(1), Vec3(lensShift, 0)) * lens * view;
}

Vec3 Viewpoint::Project(const Vec3& point) const
{
    return Projection(*this).Project(point);
}

Ray Viewpoint::RayThrough(const Vec2& share) const
{
    const Vec2 offset = (share * 2.0f - 1.0f - lensShift) * HalfView();
    if (IsOrthographic())
        return {position + rotation * Vec3(offset, 0), Forward()};
    return {position, glm::normalize(rotation * Vec3(offset, 1))};
}

Projection::Projection(const Viewpoint& view)
    : _position(view.position), _toLocal(glm::inverse(view.rotation)), _halfView(view.HalfView()),
      _lensShift(view.lensShift), _orthographic(view.IsOrthographic())
{
}

Vec3 Projection::Project(const Vec3& point) const
{
    const Vec3 local = _toLocal * (point - _position);
    const float spread = _orthographic || local.z == 0 ? 1 : local.z;
    // With half a width of 0.4 and no shift, a local point at x 2 and depth 10 gives 2 / 4 = 0.5,
    // which is 0.75 of the picture.
    return {(Vec2(local) / (_halfView * spread) + _lensShift) * 0.5f + 0.5f, local.z};
}
