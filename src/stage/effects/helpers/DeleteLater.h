#pragma once

#include "engine/scene/Component.h"

/// Destroys its object some time after it is enabled, and plays its sound a little differently each time.
class DeleteLater final : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override;

    float LifeTime = 1;
};
