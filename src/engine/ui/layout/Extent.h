#pragma once

#include <optional>

#include "engine/ui/Box.h"

class SceneObject;

/// The room an active object takes in its parent's space, rotation aside: that of its widget or, when it has none with
/// a size, that of its children.
std::optional<Box> ExtentOf(const SceneObject& object);

/// The room that the active children take in the object's own space.
std::optional<Box> ExtentOfChildren(const SceneObject& object);
