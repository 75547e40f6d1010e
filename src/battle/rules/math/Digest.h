#pragma once

#include <cstdint>

#include "battle/rules/math/IntVec3.h"

/// A running hash of integer state, for telling whether two devices still play the same battle.
class Digest {
public:
    template <class... Values>
    void Add(const Values&... values)
    {
        (Mix(values), ...);
    }

    std::uint64_t Value() const { return _hash; }

private:
    void Mix(std::uint64_t value)
    {
        _hash = (_hash ^ value) * 0x100000001B3;
        _hash ^= _hash >> 29;
    }

    void Mix(int value) { Mix(std::uint64_t{static_cast<std::uint32_t>(value)}); }

    void Mix(IntVec3 value) { Add(value.x, value.y, value.z); }

    std::uint64_t _hash = 0xCBF29CE484222325;
};
