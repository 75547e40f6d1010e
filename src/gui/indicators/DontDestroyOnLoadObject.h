#pragma once

#include "engine/scene/Component.h"

/// Lets its object, a root, survive scene loads.
class DontDestroyOnLoadObject final : public Component {
private:
    void Start() override;
};
