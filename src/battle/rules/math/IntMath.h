#pragma once

#include <cstdint>
#include <limits>

// Integer arithmetic with one defined answer for every input, so that two devices can never disagree.

constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrappingSubtract(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr int WrappingMultiply(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr int WrappingSquare(int value)
{
    return WrappingMultiply(value, value);
}

/// Truncates toward zero. A zero divisor gives 0.
constexpr int Quotient(int dividend, int divisor)
{
    return divisor == 0 ? 0 : static_cast<int>(std::int64_t{dividend} / divisor);
}

/// A zero divisor leaves the dividend.
constexpr int Remainder(int dividend, int divisor)
{
    return divisor == 0 ? dividend : static_cast<int>(std::int64_t{dividend} % divisor);
}

/// How far apart two coordinates are.
constexpr std::int64_t Gap(int a, int b)
{
    const std::int64_t difference = std::int64_t{a} - b;
    return difference < 0 ? -difference : difference;
}

/// Halves go to the even neighbour. What no int can hold, NaN included, gives the lowest int on every processor.
constexpr int RoundHalfEven(float value)
{
    if (!(value > -2147483648.0f && value < 2147483648.0f))
        return std::numeric_limits<int>::min();
    const int whole = static_cast<int>(value);
    const float rest = value - static_cast<float>(whole);
    const bool isOdd = whole % 2 != 0;
    if (rest > 0.5f || (rest == 0.5f && isOdd))
        return whole + 1;
    if (rest < -0.5f || (rest == -0.5f && isOdd))
        return whole - 1;
    return whole;
}

/// The product in single precision, rounded at once.
constexpr int Scaled(int value, float factor)
{
    return RoundHalfEven(static_cast<float>(value) * factor);
}
