/*
 * Numbers the active children in order and derives row and column from that number, so inactive
 * ones leave no holes.
 */
#include "engine/ui/layout/Grid.h"

#include <algorithm>

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Grid);

void Grid::Reposition()
{
    const auto count = static_cast<int>(std::ranges::count_if(Object().Children(), &SceneObject::ActiveSelf));
    // Without active children this may be 0, but then the loop never reaches the division.
    const int columns = _columns > 0 ? _columns : count;
    int index = 0;
    for (SceneObject* child : Object().Children()) {
        if (!child->ActiveSelf())
            continue;
        const int row = index / columns;
        // Five children in 3 columns leave min(3, 5 - 3) = 2 for the last row, which is centred by
        // itself.
        const int inRow = _centered ? std::min(columns, count - row * columns) : columns;
        const float middle = static_cast<float>(inRow - 1) / 2;
        const float fromMiddle = (static_cast<float>(index++ % columns) - middle) * Direction();
        // Uncentred, a reversed row of 3 fills columns 2, 1, 0, the same cells as a forward one.
        Put(*child, _cell * Vec2(_centered ? fromMiddle : middle + fromMiddle, -row));
    }
}

void Grid::Bind(Binder& layout)
{
    Layout::Bind(layout);
    layout.Field("cell", _cell);
    layout.Field("columns", _columns);
    layout.Field("centered", _centered);
}
