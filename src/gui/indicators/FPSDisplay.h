#pragma once

#include "engine/scene/Component.h"

class Label;

/// Writes the smoothed frame rate on the label of its object.
class FPSDisplay final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Label> _readout;
    float fps = 60;
};
