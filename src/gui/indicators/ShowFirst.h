#pragma once

#include <span>
#include <utility>

#include "engine/scene/SceneObject.h"

/// Switches the first `count` of a row of objects on, and the rest off.
inline void ShowFirst(std::span<const Ref<SceneObject>> objects, int count)
{
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->SetActive(std::cmp_less(i, count));
}
