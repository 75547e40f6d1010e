#pragma once

#include "engine/scene/Component.h"

/// Stands an effect upright with its +z away from the camera, so that it looks the same from both ends of the field.
class TurnToViewer final : public Component {
private:
    void Start() override;
};
