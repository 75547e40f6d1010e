#pragma once

#include "engine/render/Listed.h"
#include "engine/render/frame/Lighting.h"

/// The sun of its layer, whose direction turns with its object. A layer without one has the standard sun.
class Sun final : public Listed<Sun>, public Sunlight {
public:
    static Sunlight InWorld(LayerMask layers);

    bool SetProperty(std::string_view name, float value) override;

private:
    void Bind(Binder& layout) override;
};
