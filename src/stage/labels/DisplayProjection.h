#pragma once

#include "engine/base/Math.h"

/// Where a point of the battlefield shows on the display, through the camera that draws the field on the screen.
Vec3 ProjectOnDisplay(Vec3 worldPoint);
