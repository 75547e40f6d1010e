/*
 * Gives positions and offsets componentwise arithmetic on top of the wrapping integer helpers, so
 * overflow has a defined result. Distances are compared as squares, which avoids roots and floats.
 */
#pragma once

#include "battle/rules/math/IntMath.h"

/// The position type of all battle state. Its arithmetic wraps at 32 bits and divides toward zero.
struct IntVec3 {
    int x = 0, y = 0, z = 0;

    // The sum wraps too: a vector of length 46341 along one axis gives -2147479015.
    constexpr int SqrMagnitude() const { return Dot(*this); }

    constexpr int Dot(IntVec3 other) const
    {
        return WrappingAdd(WrappingAdd(WrappingMultiply(x, other.x), WrappingMultiply(y, other.y)),
                           WrappingMultiply(z, other.z));
    }

    friend constexpr bool operator==(IntVec3, IntVec3) = default;

    friend constexpr IntVec3 operator+(IntVec3 a, IntVec3 b)
    {
        return {WrappingAdd(a.x, b.x), WrappingAdd(a.y, b.y), WrappingAdd(a.z, b.z)};
    }

    friend constexpr IntVec3 operator-(IntVec3 a, IntVec3 b)
    {
        return {WrappingSubtract(a.x, b.x), WrappingSubtract(a.y, b.y), WrappingSubtract(a.z, b.z)};
    }

    friend constexpr IntVec3 operator*(IntVec3 v, int factor)
    {
        return {WrappingMultiply(v.x, factor), WrappingMultiply(v.y, factor), WrappingMultiply(v.z, factor)};
    }

    friend constexpr IntVec3 operator/(IntVec3 v, int divisor)
    {
        return {Quotient(v.x, divisor), Quotient(v.y, divisor), Quotient(v.z, divisor)};
    }
};

constexpr int SqrDistance(IntVec3 a, IntVec3 b)
{
    return (a - b).SqrMagnitude();
}

// The comparison is strict: the offset (3, 4, 0) has square 25, so it is nearer than 6 but not
// nearer than 5.
constexpr bool IsNearerThan(IntVec3 a, IntVec3 b, int distance)
{
    return SqrDistance(a, b) < WrappingSquare(distance);
}
