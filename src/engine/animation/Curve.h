#pragma once

#include <optional>
#include <vector>

#include "engine/base/DataNode.h"

/// A number that changes with time, through keys. A curve without keys is 0 everywhere.
class Curve {
public:
    /// What happens before the first key and after the last.
    enum class Wrap { Clamp, Loop, PingPong };
    /// How the value travels between keys. Smooth never overshoots a key, and comes to rest at the first and last.
    enum class Ease { Smooth, Linear, Step };

    struct Key {
        float time = 0, value = 0;
        /// The slope there; worked out from the neighbours when absent.
        std::optional<float> slope;
    };

    Curve() = default;
    /// The keys are in the order of their times.
    Curve(std::vector<Key> keys, Ease ease = Ease::Smooth, Wrap wrap = Wrap::Clamp);

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    bool Empty() const { return _keys.empty(); }

private:
    float Wrapped(float time) const;
    float NaturalSlope(std::size_t index) const;

    std::vector<Key> _keys;
    Ease _ease = Ease::Smooth;
    Wrap _wrap = Wrap::Clamp;
};

/// A number, a name from data/curves/, a list of [time, value] or [time, value, slope], or {keys, ease, wrap}.
void Read(const DataNode& node, Curve& curve);
