#pragma once

#include <string>
#include <vector>

struct UnitData;

/// One line of a card's data sheet, in words.
struct UnitPropertyText {
    std::string icon, name, value;
    /// What the next level adds; empty for a property that does not grow, and at the highest level.
    std::string gain = {};
};

/// The properties that matter for this unit, in the order in which they are shown.
std::vector<UnitPropertyText> DescribeProperties(const UnitData& unit, int level);
