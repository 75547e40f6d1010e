#pragma once

#include "engine/scene/Component.h"

/// Turns its object in steps, as a waiting indicator.
class GUIRotating final : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override { StartCoroutine(Turn()); }
    void OnDisable() override { StopAllCoroutines(); }

    Routine Turn();

    float IntervalTime = 0.5f;
    float RotAmount = 45;
};
