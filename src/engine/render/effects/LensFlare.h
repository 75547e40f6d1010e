#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/effects/Flare.h"

/// A flare with no lamp behind it, such as the flash of an explosion.
class LensFlare final : public Drawable {
public:
    void AddTo(ViewPlan& plan) const override;
    bool SetProperty(std::string_view name, float value) override;

    Flare flare;
    float brightness = 1;

private:
    void Bind(Binder& layout) override;
};
