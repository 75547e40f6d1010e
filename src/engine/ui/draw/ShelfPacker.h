#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

/// Finds room for rectangles on a square page, in rows of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The top left corner of the reserved room; nothing when the page is too full.
    std::optional<glm::ivec2> Reserve(int width, int height);
    void Clear() { _shelves.clear(); }

private:
    struct Shelf {
        int top, height, used;
    };

    int _side;
    std::vector<Shelf> _shelves;
};
