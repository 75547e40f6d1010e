#pragma once

#include <vector>

#include "engine/render/model/Solid.h"

/// Drops each face that lies wholly inside another of these convex solids. Models sink their parts into each other,
/// so this spares many triangles that could never be seen.
std::vector<Solid> WithoutBuriedFaces(std::vector<Solid> solids);
