#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Slider;

/// Turns the slider on its object into a rating in whole stars.
class GUIRatingStars final : public Component {
public:
    /// Raised once `rate` has followed the slider.
    Signal<> Changed;
    int rate = 1;

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    void Slider_Changed();

    std::vector<Ref<SceneObject>> stars;
    Ref<Slider> _mySlider;
};
