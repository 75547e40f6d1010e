#pragma once

#include <memory>
#include <span>

#include "engine/animation/Curve.h"
#include "engine/render/effects/EffectSprite.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/effects/Particle.h"
#include "engine/render/model/Mesh.h"

class Binder;
class ViewPlan;

/// How particles are drawn: as sprites or as small lit meshes, changing over their lives.
struct ParticleLook {
    enum class Facing {
        Camera,
        Ground,
        Velocity, ///< Turned to the camera, with the right of the sprite leading.
    };

    EffectSprite sprite;
    std::shared_ptr<const Mesh> mesh;
    Facing facing = Facing::Camera;
    bool additive = false;
    float aspect = 1;  ///< Width over height.
    float stretch = 0; ///< Seconds of travel that are added to the width, behind the particle.
    float lift = 0;    ///< How much nearer the camera sprites count, beyond their own radius.
    int order = 0;     ///< Higher orders are drawn over lower ones.
    Curve sizeOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;

    void Bind(Binder& layout);
    /// `toWorld` places the particles and `scale` multiplies their sizes.
    void AddTo(ViewPlan& plan, std::span<const Particle> particles, const Mat4& toWorld, float scale) const;

private:
    /// The right and the top of an unturned sprite, which are the same for every particle in a view.
    struct Axes {
        Vec3 across;
        Vec3 upwards;
    };

    /// `toWorld` is null for particles that are in the world already.
    Particle AsSeen(const Particle& particle, const Mat4* toWorld, float scale) const;
    void AddSprite(ViewPlan& plan, const Particle& particle, const Axes& axes) const;
    void AddMesh(ViewPlan& plan, const Particle& particle) const;
};
