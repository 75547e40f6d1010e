#pragma once

#include "engine/render/Listed.h"
#include "engine/render/frame/Lighting.h"

/// The ambient light and fog of its layer.
class Atmosphere final : public Listed<Atmosphere>, public Air {
public:
    /// The air of the default layer. In a scene with no atmosphere, changes to it have no effect.
    static Air& Current();
    static Air Of(LayerMask layers);

private:
    void Bind(Binder& layout) override;
};
