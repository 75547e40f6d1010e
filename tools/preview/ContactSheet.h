#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

/// Lays pictures out in rows, each above its caption.
class ContactSheet {
public:
    void Add(std::string caption, Image picture);
    /// With 0 columns the sheet comes out about as wide as a screen is.
    Image Compose(int columns) const;

private:
    struct Cell {
        std::string caption;
        Image picture;
    };

    std::vector<Cell> _cells;
};
