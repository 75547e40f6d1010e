#pragma once

#include <cmath>
#include <vector>

/// The root mean square of each side of a captured mix.
struct Loudness {
    /// Anything below this is silence.
    static constexpr float kFloor = 1e-4f;

    explicit Loudness(const std::vector<float>& mix)
    {
        for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
            left += mix[i] * mix[i] / (mix.size() / 2);
            right += mix[i + 1] * mix[i + 1] / (mix.size() / 2);
        }
        left = std::sqrt(left);
        right = std::sqrt(right);
    }

    float Both() const { return std::hypot(left, right); }

    float left = 0, right = 0;
};
