#pragma once

#include <functional>

#include "engine/scene/Routine.h"

enum class Ease { Linear, In, Out, InOut, OutBack };

/// Bends a share from 0 to 1. `OutBack` overshoots before it settles.
float Eased(Ease ease, float share);

/// Calls `apply` every frame with a value that runs from 0 to exactly 1 in that much real time.
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply);
