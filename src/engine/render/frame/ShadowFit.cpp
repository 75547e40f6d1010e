/*
 * Builds the matrix that lays the visible ground, or a fixed area around a centre, onto the shadow
 * map. SlideToGround moves points down the sunlight, GroundInView measures what the view covers
 * after that slide, and FitShadowMap scales the result to clip space.
 */
#include "engine/render/frame/ShadowFit.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Bounds.h"

namespace {

constexpr float kTallestReceiver = 110;
constexpr float kHeightRange = 600;
constexpr float kLowestSun = 0.1f;
constexpr float kSizeStep = 32;
/// In world units. Finer texels would only make the shadows of a small stage hard.
constexpr float kFinestTexel = 0.2f;

Mat4 SlideToGround(const Vec3& toSun, float groundLevel)
{
    const Vec3 slope = toSun / std::max(toSun.y, kLowestSun);
    // These are columns: a point (x, y, z) becomes (x - slope.x * y, z - slope.z * y, -y). With
    // slope.x at 0.75, a height of 40 moves a point by -30, and higher points get the smaller
    // depth.
    const Mat4 slide(Vec4(1, 0, 0, 0), Vec4(-slope.x, -slope.z, -1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
    return glm::translate(slide, Vec3(0, -groundLevel, 0));
}

Bounds GroundInView(const Viewpoint& viewpoint, float distance, const Mat4& slide)
{
    Bounds area;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = viewpoint.RayThrough(corner);
        const float farthest = distance / glm::dot(ray.direction, viewpoint.Forward());
        for (const float height : {0.0f, kTallestReceiver}) {
            // A level or rising ray is followed as far as `farthest`.
            const float toLevel = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : farthest;
            Vec3 point = ray.PointAt(std::clamp(toLevel, 0.0f, farthest));
            point.y = height;
            area.Add(Vec3(slide * Vec4(point, 1)));
        }
    }
    return area;
}

} // namespace

Mat4 FitShadowMap(const Viewpoint& viewpoint, const Sunlight& sun)
{
    const bool fixed = sun.shadowRadius > 0;
    const Mat4 slide = SlideToGround(glm::normalize(sun.direction), fixed ? sun.shadowCenter.y : 0);
    const Vec3 reach(sun.shadowRadius);
    const Bounds area = fixed ? Bounds{sun.shadowCenter - reach, sun.shadowCenter + reach}.Transformed(slide)
                              : GroundInView(viewpoint, sun.shadowDistance, slide);

    // Steps in size and whole texels in position keep the edges of shadows still while the camera pans.
    const Vec2 size =
        glm::max((glm::floor(Vec2(area.Size()) / kSizeStep) + 1.0f) * kSizeStep, Vec2(kShadowMapSize) * kFinestTexel);
    // A width of 500 becomes 512, so a texel is 0.25 wide and a centre at 10.1 snaps to 10.
    const Vec2 texel = size / Vec2(kShadowMapSize);
    const Vec2 center = glm::round(Vec2(area.Center()) / texel) * texel;
    return glm::translate(glm::scale(Mat4(1), Vec3(2.0f / size, 1 / kHeightRange)), Vec3(-center, 0)) * slide;
}
