#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/DataNode.h"

/// Turns the colour names in a model into colours, for one team and under the swaps in force.
class ModelPalette {
public:
    explicit ModelPalette(std::string_view team);

    /// This palette with a map of `old: new` applied before its own swaps.
    ModelPalette Swapped(const DataNode& swap) const;
    Color Resolve(const DataNode& colour) const;

private:
    DataNode _team;
    DataNode _colours;
    std::vector<DataNode> _swaps;
};
