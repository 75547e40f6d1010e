/*
 * Converts headings to direction vectors and back, and turns a heading step by step. Sine and
 * cosine share one odd power series after whole turns are removed, while the arc cosine uses a
 * second series on a quarter of its angle. Sums are kept in double and narrowed to float late, and
 * the integer results are rounded half to even.
 */
#include "battle/rules/math/Angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kRadiansPerTenth = 0.00174f; // a little short of pi / 1800, and every battle depends on that
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kAimToleranceDegrees = 4;

using Series = std::array<double, 18>;

// Each term follows from the one before, giving 1, -1/6, 1/120 and so on.
constexpr Series kSineSeries = [] {
    Series terms{1};
    for (std::size_t n = 1; n < terms.size(); ++n)
        terms[n] = -terms[n - 1] / static_cast<double>(2 * n * (2 * n + 1));
    return terms;
}();

constexpr Series kArcSineSeries = [] {
    Series terms{1};
    for (std::size_t n = 1; n < terms.size(); ++n)
        terms[n] =
            terms[n - 1] * static_cast<double>((2 * n - 1) * (2 * n - 1)) / static_cast<double>(2 * n * (2 * n + 1));
    return terms;
}();

/// terms[0] x + terms[1] x^3 + terms[2] x^5 + ...
double SumOddPowers(const Series& terms, double x)
{
    const double square = x * x;
    double sum = 0;
    // Works from the highest power down; the test decrements the unsigned index, so the loop ends
    // after term 0.
    for (std::size_t n = terms.size(); n-- > 0;)
        sum = sum * square + terms[n];
    return sum * x;
}

double Sine(double radians)
{
    // Taking off the nearest number of whole turns leaves an angle between -pi and pi.
    const double turns = std::floor(radians / (2 * kPi) + 0.5);
    return SumOddPowers(kSineSeries, radians - turns * (2 * kPi));
}

} // namespace

float PortableSin(float radians)
{
    return static_cast<float>(Sine(radians));
}

float PortableCos(float radians)
{
    return static_cast<float>(Sine(kPi / 2 - radians));
}

double PortableAcos(double cosine)
{
    // Halving the angle twice brings its sine below 0.39, where the series is exact to the last digit.
    const double halfSine = std::sqrt((1 - std::abs(cosine)) / 2);
    const double quarterSine = halfSine / std::sqrt(2 + 2 * std::sqrt(1 - halfSine * halfSine));
    const double angle = 4 * SumOddPowers(kArcSineSeries, quarterSine);
    // The series saw the cosine without its sign, so a negative one takes the supplement: -1 gives
    // pi.
    return cosine < 0 ? kPi - angle : angle;
}

IntVec3 HeadingToForward100(int heading10)
{
    const float radians = -static_cast<float>(heading10) * kRadiansPerTenth;
    return {RoundHalfEven(PortableCos(radians) * 100), 0, RoundHalfEven(PortableSin(radians) * 100)};
}

int AngleOffset(int from10, int to10)
{
    float degrees = static_cast<float>(to10) * 0.1f - static_cast<float>(from10) * 0.1f;
    // From 3500 to 100 the difference is -340 degrees, which wraps to 20; the opposite way gives
    // 340, then -20.
    degrees = std::clamp(degrees - std::floor(degrees / 360) * 360, 0.0f, 360.0f);
    return RoundHalfEven(degrees > 180 ? degrees - 360 : degrees);
}

int Bearing10(IntVec3 direction)
{
    const auto x = static_cast<float>(direction.x);
    const auto y = static_cast<float>(direction.y);
    const auto z = static_cast<float>(direction.z);
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length < 1e-15f)
        return 0;
    const float degrees = static_cast<float>(PortableAcos(std::clamp(x / length, -1.0f, 1.0f))) * kDegreesPerRadian;
    // The arc cosine can't tell the two sides of the x axis apart, so the sign comes from z:
    // straight along +z gives -900.
    return RoundHalfEven((direction.z > 0 ? -degrees : degrees) * 10);
}

int TurnAgainst(int heading10, int errorDegrees, int maxTurn10)
{
    // The error in degrees is taken as that many tenths, so a turn slows near its end: with a
    // limit of 10, an error of 50 moves 10 tenths and an error of 4 moves 4.
    const int turn = std::min(maxTurn10, std::abs(errorDegrees));
    return errorDegrees <= 0 ? heading10 + turn : heading10 - turn;
}

bool IsOnTarget(int errorDegrees)
{
    return std::abs(errorDegrees) <= kAimToleranceDegrees;
}
