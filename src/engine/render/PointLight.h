#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/effects/Flare.h"

/// A lamp that lights the meshes within its range. A view takes its four strongest.
class PointLight final : public Drawable {
public:
    void AddTo(ViewPlan& plan) const override;
    bool SetProperty(std::string_view name, float value) override;

    Color color;
    float intensity = 1;
    float range = 80;
    std::optional<Flare> flare;

private:
    void Bind(Binder& layout) override;
};
