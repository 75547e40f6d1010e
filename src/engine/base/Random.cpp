/*
 * Steps a 64-bit state once for each draw and scales the mixed 32-bit result into ranges and
 * fractions.
 */
#include "engine/base/Random.h"

#include <random>

std::uint32_t RandomSource::Next()
{
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomSource::Range(int min, int max)
{
    // Returns without drawing, so the sequence does not advance.
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The high half of the product scales the draw: 2^31 with span 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float RandomSource::Value()
{
    constexpr float kLargest24Bits = 0xFFFFFF;
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

RandomSource& Random::Source()
{
    static RandomSource source(std::random_device{}());
    return source;
}
