#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

inline void SetLocalX(SceneObject& object, float x)
{
    Vec3 position = object.LocalPosition();
    position.x = x;
    object.SetLocalPosition(position);
}

/// Covers that share of the way to a local position, and never overshoots it.
inline void MoveToward(SceneObject& object, Vec3 position, float share)
{
    object.SetLocalPosition(Lerp(object.LocalPosition(), position, share));
}
