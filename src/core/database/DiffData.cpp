#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/database/ProgressRecords.h"

// A curve scales the units of a lock-step battle, so its power must come out the same on every device.
// C libraries differ in the last bit; these series use only operations that IEEE 754 fixes exactly.
namespace {

double Logarithm(double x)
{
    int exponent = 0;
    const double mantissa = std::frexp(x, &exponent);
    const double ratio = (mantissa - 1) / (mantissa + 1);
    double sum = 0;
    for (int n = 39; n >= 1; n -= 2)
        sum = sum * ratio * ratio + 1.0 / n;
    return 2 * ratio * sum + exponent * std::numbers::ln2;
}

double Exponential(double x)
{
    const double halvings = std::floor(x / std::numbers::ln2);
    const double rest = x - halvings * std::numbers::ln2;
    double sum = 1;
    for (int n = 20; n >= 1; --n)
        sum = 1 + sum * rest / n;
    return std::ldexp(sum, static_cast<int>(halvings));
}

/// 0 where the power has no real value.
float Power(float base, float exponent)
{
    constexpr double kLargestLogarithm = 88; // Beyond it a float overflows.

    if (exponent == 0)
        return 1;
    if (base == 0)
        return exponent < 0 ? std::numeric_limits<float>::infinity() : 0;
    if (!std::isfinite(base) || !std::isfinite(exponent) || (base < 0 && std::floor(exponent) != exponent))
        return 0;
    const double size =
        Exponential(std::clamp(exponent * Logarithm(std::abs(base)), -kLargestLogarithm, kLargestLogarithm));
    const bool negative = base < 0 && std::fmod(exponent, 2.0f) != 0;
    return static_cast<float>(negative ? -size : size);
}

} // namespace

float DiffData::Evaluate(float x) const
{
    // Without B the curve is A, even where the power is infinite.
    const float value = B == 0 ? A : A + B * (P == 1 ? x : Power(x, P));
    return value < ClampMin ? ClampMin : std::min(value, ClampMax);
}
