/*
 * Maps boxes through a placement and inverts it, treating the two axes as a 2 by 2 matrix whose
 * determinant also tells whether an inverse exists.
 */
#include "engine/ui/Placement.h"

#include <cmath>

namespace {

float Determinant(const Placement& p)
{
    return p.xAxis.x * p.yAxis.y - p.xAxis.y * p.yAxis.x;
}

} // namespace

Box Placement::Apply(const Box& box) const
{
    const Vec2 size = box.Size();
    // Absolute values keep turned axes from cancelling out: a 4 by 2 box turned by 90 degrees
    // comes out 2 wide and 4 high.
    return Box::Around(Apply(box.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

bool Placement::IsFlat() const
{
    return std::abs(Determinant(*this)) < 1e-8f;
}

Placement Placement::Inverse() const
{
    const float determinant = Determinant(*this);
    Placement inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The inverse's origin is still zero here, so `Apply` uses its axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}
