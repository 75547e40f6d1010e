/*
 * Supplies scalar, angle and rotation helpers that give defined results for degenerate input such
 * as equal bounds or zero vectors.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kTiny = 0.00001f;

int Saturate(double whole)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range value to int is undefined. Double holds both int limits
    // exactly, which float does not.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

int RoundToInt(float value)
{
    return Saturate(std::nearbyint(value));
}

int TruncateToInt(float value)
{
    return Saturate(value);
}

float Repeat(float value, float length)
{
    // Floor, unlike truncation, brings negatives up: -30 in 360 gives 330.
    return length > 0 ? value - std::floor(value / length) * length : 0;
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10: -340 + 180 = -160 wraps to 200, less 180 is a turn of 20.
    return Repeat(to - from + 180, 360) - 180;
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

Quat Euler(Vec3 degrees)
{
    const Vec3 half = glm::radians(degrees) * 0.5f;
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    // The rightmost factor turns first.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element just past 1, where asin would give NaN.
    const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (std::abs(m[2].y) > 1 - kTiny)
        return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // When `up` is parallel to `forward` the cross product vanishes, so another axis stands in,
    // chosen not to be nearly parallel to `forward` itself.
    if (right == Vec3(0))
        right = Normalized(glm::cross(std::abs(forward.y) < 0.9f ? kUp : kForward, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float fraction)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}
