#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/storage/DataFiles.h"

/// Colours spread evenly from 0 to 1. With none it is white throughout.
struct Gradient {
    std::vector<Color> stops;

    Color At(float share) const
    {
        if (stops.empty())
            return Color::White();
        const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
    }
};

/// One colour or a list of them.
inline void Read(const DataNode& node, Gradient& gradient)
{
    gradient.stops = node.IsText() ? std::vector{node.As<Color>()} : node.As<std::vector<Color>>();
}
