/*
 * Makes new particles from a birth shape and a set of random ranges. Spawn picks a heading and a
 * position with the shape's axis pointing up, turns them to the set direction, and then draws
 * life, speed and the rest. The caller's place sets the bearing about the axis; the other draws
 * are random.
 */
#include "engine/render/effects/ParticleSource.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"

namespace {

// Particle::Age divides by the starting lifetime, so that must not be zero.
constexpr float kShortestLife = 0.001f;

/// Particles draw their own numbers, so that changing an effect does not change what a seeded game does.
float Chance()
{
    static RandomSource source;
    return source.Value();
}

/// A unit vector at a bearing about the y axis (a share of a turn) and with that y.
Vec3 OnSphere(float bearing, float height)
{
    const float angle = bearing * 2 * std::numbers::pi_v<float>;
    // Rounding could take the height just past 1, and the root of a negative number is not a
    // number.
    const float width = std::sqrt(std::max(1 - height * height, 0.0f));
    return {std::cos(angle) * width, height, std::sin(angle) * width};
}

} // namespace

float Spread::Draw() const
{
    return min == max ? min : Lerp(min, max, Chance());
}

void Read(const DataNode& node, Spread& spread)
{
    const auto limits = node.As<Vec2>();
    spread = {limits.x, limits.y};
}

void ParticleSource::Bind(Binder& layout)
{
    layout.Field("shape", shape);
    layout.Field("radius", radius);
    layout.Field("box", box);
    layout.Field("direction", direction);
    layout.Field("angle", angle);
    layout.Field("velocity", velocity);
    layout.Field("life", life);
    layout.Field("speed", speed);
    layout.Field("size", size);
    layout.Field("rotation", rotation);
    layout.Field("spin", spin);
    layout.Field("colours", colors);
}

float ParticleSource::AnyPlace()
{
    return Chance();
}

Particle ParticleSource::Spawn(float place) const
{
    const Quat toAxis(kUp, Normalized(direction));
    Vec3 heading = kUp;
    Vec3 position(0);
    switch (shape) {
    case Shape::Point:
        break;
    case Shape::Sphere:
    case Shape::Dome:
        // Equal steps in height cover equal areas of a sphere, so an even draw spreads the
        // headings evenly.
        heading = OnSphere(place, shape == Shape::Dome ? Chance() : Chance() * 2 - 1);
        // The cube root fills the ball evenly: half the radius holds an eighth of the volume. The
        // square root does the same for the disc and the cone's base.
        position = toAxis * heading * radius * std::cbrt(Chance());
        break;
    case Shape::Disc:
    case Shape::Ring:
        heading = OnSphere(place, 0);
        position = toAxis * heading * radius * (shape == Shape::Ring ? 1 : std::sqrt(Chance()));
        break;
    case Shape::Cone:
        // At 25 degrees the height is drawn between 1 and about 0.906. Sharing the bearing with
        // the position makes the particles fan outwards.
        heading = OnSphere(place, Lerp(1.0f, std::cos(glm::radians(angle)), Chance()));
        position = toAxis * OnSphere(place, 0) * radius * std::sqrt(Chance());
        break;
    case Shape::Box:
        // The box keeps to the object's axes; the direction turns only the heading.
        position = box * (Vec3{Chance(), Chance(), Chance()} - 0.5f);
        break;
    }
    const float lifetime = std::max(life.Draw(), kShortestLife);
    return {.position = position,
            .velocity = toAxis * heading * speed.Draw() + velocity,
            .remainingLifetime = lifetime,
            .startLifetime = lifetime,
            .size = size.Draw(),
            .rotation = rotation.Draw(),
            .spin = spin.Draw(),
            .color = colors.At(Chance())};
}
