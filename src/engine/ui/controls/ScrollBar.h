#pragma once

#include "engine/ui/controls/Slider.h"

/// The slider of a scroll view: it shows where the view stands, and setting its value moves the view.
class ScrollBar final : public Slider {
public:
    /// `visibleShare` is how much of the content the view shows.
    void Follow(float value, float visibleShare);
};
