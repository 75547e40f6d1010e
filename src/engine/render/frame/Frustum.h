#pragma once

#include <array>

#include "engine/render/Bounds.h"

/// The six planes around what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection)
    {
        const Mat4 rows = glm::transpose(viewProjection);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// False only for a box that is certainly out of sight.
    bool Touches(const Bounds& box) const
    {
        for (const Vec4& plane : _planes) {
            const float x = plane.x > 0 ? box.max.x : box.min.x;
            const float y = plane.y > 0 ? box.max.y : box.min.y;
            const float z = plane.z > 0 ? box.max.z : box.min.z;
            if (plane.x * x + plane.y * y + plane.z * z + plane.w < 0)
                return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes{};
};
