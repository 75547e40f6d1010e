/*
 * Turns particles into quads or small meshes for one view. AddTo opens one translucent group for
 * them all, then has AsSeen make a placed and aged copy of each, which goes to AddMesh if there is
 * a mesh and to AddSprite if not. Drawing changes neither the particles nor the look.
 */
#include "engine/render/effects/ParticleLook.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/effects/Billboard.h"
#include "engine/render/frame/ViewPlan.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/scene/Binder.h"

namespace {

/// One angle turns a piece of debris about all three axes, at these rates.
constexpr Vec3 kTumble{1, 0.7f, 0.4f};

} // namespace

void ParticleLook::Bind(Binder& layout)
{
    layout.Field("sprite", sprite);
    layout.Field("facing", facing);
    layout.Field("additive", additive);
    layout.Field("aspect", aspect);
    layout.Field("stretch", stretch);
    layout.Field("lift", lift);
    layout.Field("order", order);
    layout.Field("sizeOverLife", sizeOverLife);
    layout.Field("alphaOverLife", alphaOverLife);
    layout.Field("colourOverLife", colorOverLife);
    // Without a model the mesh stays null, which is what makes AddTo draw sprites.
    if (const DataNode& model = layout.Setting("model"))
        mesh = ModelLibrary::Merged({model});
}

void ParticleLook::AddTo(ViewPlan& plan, std::span<const Particle> particles, const Mat4& toWorld, float scale) const
{
    if (particles.empty())
        return;
    // The depth of the first particle stands for the whole group.
    plan.Translucent().Begin(nullptr, order, plan.DepthOf(toWorld * Vec4(particles.front().position, 1)));
    // Most systems keep their particles in the world, where they need no placing.
    const Mat4* placing = toWorld == Mat4(1) ? nullptr : &toWorld;
    const Axes axes = facing == Facing::Ground ? Axes{kRight, kForward} : Axes{plan.View().Right(), plan.View().Up()};
    for (const Particle& particle : particles) {
        const Particle seen = AsSeen(particle, placing, scale);
        if (seen.size <= 0)
            continue;
        if (mesh)
            AddMesh(plan, seen);
        else
            AddSprite(plan, seen, axes);
    }
}

Particle ParticleLook::AsSeen(const Particle& particle, const Mat4* toWorld, float scale) const
{
    const float age = particle.Age();
    Particle seen = particle;
    if (toWorld) {
        seen.position = *toWorld * Vec4(particle.position, 1);
        // The zero leaves out the object's position, so a velocity is turned and scaled but not
        // shifted.
        seen.velocity = *toWorld * Vec4(particle.velocity, 0);
    }
    // An empty curve counts as 1, so a look without curves keeps the size and alpha from birth.
    seen.size *= scale * (sizeOverLife.Empty() ? 1 : sizeOverLife(age));
    seen.color = seen.color * colorOverLife.At(age);
    seen.color.a *= alphaOverLife.Empty() ? 1 : alphaOverLife(age);
    return seen;
}

void ParticleLook::AddSprite(ViewPlan& plan, const Particle& particle, const Axes& axes) const
{
    const Viewpoint& view = plan.View();
    const Vec3& across = axes.across;
    const Vec3& upwards = axes.upwards;
    // The part of the velocity that lies in the sprite's plane; motion straight at the camera
    // neither turns nor stretches it.
    const Vec2 motion(glm::dot(particle.velocity, across), glm::dot(particle.velocity, upwards));
    const float angle = facing == Facing::Velocity ? std::atan2(motion.y, motion.x) : glm::radians(particle.rotation);
    const Vec3 right = across * std::cos(angle) + upwards * std::sin(angle);
    const Vec3 up = upwards * std::cos(angle) - across * std::sin(angle);

    const float radius = particle.size / 2;
    const float tail = glm::length(motion) * stretch / 2;
    // The middle slides back by the tail, so the leading edge stays put. With size 10, aspect 1,
    // stretch 0.5 and speed 20, radius and tail are both 5: the card reaches 5 ahead of the
    // particle and 15 behind. Only Facing::Velocity lines this up with the motion.
    Billboard card{particle.position - right * tail, right * (radius * aspect + tail), up * radius};
    if (!plan.Sees(card.Box()))
        return;
    card.PullTowards(view, facing == Facing::Ground ? lift : lift + radius);
    plan.Translucent().AddQuad(
        card.Corners(sprite.Uv({0, 0}), sprite.Uv({1, 1}), PackedColor::ForBlending(particle.color, additive)));
}

void ParticleLook::AddMesh(ViewPlan& plan, const Particle& particle) const
{
    // A rotation of 90 turns the mesh by 90, 63 and 36 degrees about x, y and z.
    const Mat4 placed = glm::translate(Mat4(1), particle.position) * glm::mat4_cast(Euler(kTumble * particle.rotation));
    plan.AddMesh(mesh, glm::scale(placed, Vec3(particle.size)), {.tint = particle.color, .castsShadows = false});
}
