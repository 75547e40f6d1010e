#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Gauge.h"

/// Shows a value from 0 to 1 that only code can change.
class ProgressBar final : public Component, public Gauge {
private:
    void Bind(Binder& layout) override { BindGauge(layout); }
    void OnEnable() override { ShowValue(); }
};
