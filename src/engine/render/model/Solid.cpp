#include "engine/render/model/Solid.h"

#include <algorithm>

Vec3 Solid::NormalOf(const Face& face) const
{
    // Summing over the whole fan gives a fair normal to faces that tapering has twisted.
    const Vec3& first = points[face.corners.front()];
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.corners.size(); ++i)
        sum += glm::cross(points[face.corners[i - 1]] - first, points[face.corners[i]] - first);
    const float length = glm::length(sum);
    return length > 0 ? sum / length : Vec3(0, 1, 0);
}

void Solid::Transform(const Mat4& matrix)
{
    for (Vec3& point : points)
        point = Vec3(matrix * Vec4(point, 1));
    if (glm::determinant(matrix) < 0)
        for (Face& face : faces)
            std::ranges::reverse(face.corners);
}
