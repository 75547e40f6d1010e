#pragma once

#include "engine/ui/controls/Gauge.h"
#include "engine/ui/controls/TouchArea.h"

/// A value from 0 to 1 that follows the finger.
class Slider : public TouchArea, public Gauge {
private:
    void Bind(Binder& layout) override;
    /// Every frame, since anchors may resize the track.
    void LateUpdate() override { ShowValue(); }
    void OnPointAt(Vec2 point) override;
    bool KeepsDrags() const override { return true; }

    /// How many values a finger can choose from; 0 for any.
    int _steps = 0;
};
