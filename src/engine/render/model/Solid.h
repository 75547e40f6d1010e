#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// A closed shape of flat faces that share their corners.
struct Solid {
    /// Indexes into `points`, clockwise from outside.
    struct Face {
        std::vector<int> corners;
        Color color{1, 1, 1, 1};
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;

    Vec3 NormalOf(const Face& face) const;
    /// Moves every point; a reflection also turns the faces, so that they still look outwards.
    void Transform(const Mat4& matrix);
};
