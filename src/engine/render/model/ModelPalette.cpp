/*
 * Resolves a colour name by passing it through the swaps, then the team's names, then the common
 * colours.
 */
#include "engine/render/model/ModelPalette.h"

#include "engine/storage/DataFiles.h"

ModelPalette::ModelPalette(std::string_view team)
{
    const DataNode& palette = DataFiles::Load("models/palette");
    _team = palette["teams"].Require(team);
    _colours = palette["colours"];
}

ModelPalette ModelPalette::Swapped(const DataNode& swap) const
{
    ModelPalette inner = *this;
    if (swap)
        inner._swaps.insert(inner._swaps.begin(), swap);
    return inner;
}

Color ModelPalette::Resolve(const DataNode& colour) const
{
    const DataNode* current = &colour;
    // Each map is followed once at most, so a swap of a to b and b to a exchanges them instead of
    // going round.
    const auto follow = [&current](const DataNode& names) {
        if (current->IsText() && names[current->Text()])
            current = &names[current->Text()];
    };
    for (const DataNode& swap : _swaps)
        follow(swap);
    follow(_team);
    follow(_colours);
    return current->As<Color>();
}
