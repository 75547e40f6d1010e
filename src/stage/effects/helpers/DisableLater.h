#pragma once

#include "engine/scene/Component.h"

/// Switches its object off some time after it is enabled.
class DisableLater final : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override { timer = LifeTime; }
    void Update() override;

    float LifeTime = 1;
    float timer = 0;
};
