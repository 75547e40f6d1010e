#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value)
{
    return value > 1 ? 1 : (value > 0 ? value : 0);
}

/// The value `fraction` of the way from one to the other; the fraction is limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction)
{
    return from + (to - from) * Clamp01(fraction);
}

/// How far `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);

/// Halves go to the even neighbour. NaN gives 0, and a value out of range the nearest int.
int RoundToInt(float value);
/// Cuts toward zero, with the same limits as RoundToInt.
int TruncateToInt(float value);

/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);

/// The direction of a vector, or zero when it is too short to have one.
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The angles that Euler would turn into this rotation, each in -180..180.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float fraction);
