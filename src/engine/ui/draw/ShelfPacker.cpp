/*
 * Stacks rows down a square page and fills each from left to right; room once given out comes back
 * only when all rows are cleared.
 */
#include "engine/ui/draw/ShelfPacker.h"

#include <algorithm>

std::optional<glm::ivec2> ShelfPacker::Reserve(int width, int height)
{
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A row may be up to half as tall again as the rectangle: height 40 goes into rows of 40
        // to 60.
        return candidate.used + width <= _side && candidate.height >= height && candidate.height <= height * 3 / 2;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (width > _side || top + height > _side)
            return std::nullopt;
        shelf = _shelves.insert(shelf, {top, height, 0});
    }
    const glm::ivec2 corner(shelf->used, shelf->top);
    shelf->used += width;
    return corner;
}
