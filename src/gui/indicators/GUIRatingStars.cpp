/*
 * Follows the slider: rounds its value up to whole stars, shows that many, and only then raises
 * Changed.
 */
#include "gui/indicators/GUIRatingStars.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/ui/controls/Slider.h"
#include "gui/indicators/ShowFirst.h"

REGISTER_COMPONENT(GUIRatingStars);

void GUIRatingStars::Bind(Binder& layout)
{
    layout.Link("stars", stars);
    layout.Sibling(_mySlider);
    Listen(_mySlider->Changed, [this] { Slider_Changed(); });
}

void GUIRatingStars::Awake()
{
    ShowFirst(stars, 0);
}

void GUIRatingStars::Slider_Changed()
{
    // Rounding up gives a star for anything above zero: with five stars, 0.41 makes 2.05 and so 3.
    rate = static_cast<int>(std::ceil(_mySlider->Value() * stars.size()));
    ShowFirst(stars, rate);
    Changed.emit();
}
