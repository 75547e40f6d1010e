#pragma once

#include <cstdint>
#include <iterator>

/// A small generator (SplitMix64) that draws the same numbers from a seed on every device.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    /// Excludes `max`; equal bounds give that bound.
    int Range(int min, int max);
    /// Includes `max`.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t _state;
};

/// The game's shared generator. The battle rules never draw from it.
class Random {
public:
    static void Seed(std::uint64_t seed) { Source() = RandomSource(seed); }
    static RandomSource& Source();

    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }

    /// One element of a collection that is not empty.
    static decltype(auto) Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }
};
