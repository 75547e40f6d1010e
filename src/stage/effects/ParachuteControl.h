#pragma once

#include "engine/scene/Component.h"

/// Once enabled, lets go of its load, and sinks and folds. The canopy stands along the object's z.
class ParachuteControl final : public Component {
private:
    void Start() override;
    void Update() override;
};
