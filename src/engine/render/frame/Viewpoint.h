#pragma once

#include "engine/base/Math.h"
#include "engine/render/Ray.h"

/// Where a picture is taken from and through what lens.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 26;     ///< Vertical, in degrees.
    float orthographicSize = 0; ///< Half the height shown; 0 for a perspective lens.
    float nearClip = 20;
    float farClip = 6000;
    Vec2 lensShift{0}; ///< Slides the picture; 1 is half its width or height.
    glm::ivec2 pixels{1, 1};

    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }
    bool IsOrthographic() const { return orthographicSize > 0; }

    bool operator==(const Viewpoint&) const = default;

    Mat4 ViewProjection() const;
    /// Gives x and y as shares of the picture from its bottom left, and z as the depth in world units.
    Vec3 Project(const Vec3& point) const;
    /// The ray from the lens through a point of the picture, given as Project gives it.
    Ray RayThrough(const Vec2& share) const;

private:
    friend class Projection;

    /// Half of what is seen: in units for an orthographic lens, otherwise per unit of depth.
    Vec2 HalfView() const;
};

/// Projects points as their viewpoint does, having worked out once what they all share.
class Projection {
public:
    explicit Projection(const Viewpoint& view);

    Vec3 Project(const Vec3& point) const;

private:
    Vec3 _position;
    Quat _toLocal;
    Vec2 _halfView;
    Vec2 _lensShift;
    bool _orthographic;
};
