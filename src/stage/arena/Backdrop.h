#pragma once

#include "engine/render/frame/Lighting.h"
#include "engine/scene/Component.h"

/// The land and sky beyond an arena's far edge. The battle camera looks down too steeply to see a true horizon, so this
/// object stays at the lens and tilts until its own horizon lies just above that edge.
class Backdrop final : public Component {
private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;

    float _edge = 192;  ///< the depth at which the ground ends
    float _rise = 2.2f; ///< degrees from that edge up to the horizon
    Sky _sky;
};
