#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

/// An unlit rectangle with a material, seen from both sides: a lane's highlight, a marker, a rotor's blur.
class Quad final : public Drawable {
public:
    enum class Facing {
        Ground,  ///< In the object's xz plane, with the top of the picture towards +z.
        Upright, ///< In the object's xy plane.
        Camera,
    };

    void AddTo(ViewPlan& plan) const override;
    /// Clips can drive "alpha".
    bool SetProperty(std::string_view name, float value) override;

    std::shared_ptr<Material> material = std::make_shared<Material>();
    Vec2 size{1};
    Color color; ///< Multiplies the material's colour for this quad alone.
    Facing facing = Facing::Ground;
    int order = -10; ///< Particles are at 0 unless they say otherwise.

private:
    void Bind(Binder& layout) override;
};
