#pragma once

#include "engine/scene/Component.h"

/// Marks an object that only helps in laying a scene out, and removes it when the scene starts.
class JustInEditor final : public Component {
private:
    void Start() override;
};
