/*
 * Shows a scroll view's place without raising Changed.
 */
#include "engine/ui/controls/ScrollBar.h"

#include "engine/scene/Blueprint.h"

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::Follow(float value, float visibleShare)
{
    // The length goes first, since it sets the travel along which the value is shown.
    FitThumb(visibleShare);
    SetValueSilently(value);
}
