/*
 * Steers a star by adding speed towards its target on each frame until it comes within minDist,
 * then hands over its value and removes it. Positions are divided by half the canvas height on
 * reading and multiplied by it on writing, so the tuning fields don't depend on canvas units.
 */
#include "gui/collectables/MovingStar.h"

#include "battle/Mission.h"
#include "engine/audio/Audio.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(MovingStar);

namespace {

constexpr float kUnit = Canvas::kHeight / 2;
constexpr float kDegreesPerUnitFlown = 500;
constexpr float kTrailLingers = 2;

} // namespace

void MovingStar::Bind(Binder& layout)
{
    layout.Link("target", target);
    layout.Link("Trail", Trail);
    layout.Field("starKind", starKind);
    layout.Field("TimeScale", TimeScale);
    layout.Field("InitSpeed", InitSpeed);
    layout.Field("Acceleration", Acceleration);
    layout.Field("curvAcc", curvAcc);
    layout.Field("curvScale", curvScale);
    layout.Field("fastDist", fastDist);
    layout.Field("minDist", minDist);
    clipStart = layout.Required<std::string>("clipStart");
    clipEnd = layout.Required<std::string>("clipEnd");
}

void MovingStar::Start()
{
    // The object's own rotation sets the direction of launch.
    vel = Object().Right() * InitSpeed;
    Audio::PlayInterfaceSound(clipStart, 0.5f);
}

void MovingStar::Update()
{
    const Vec3 goal = target->Position() / kUnit;
    Vec3 position = Object().Position() / kUnit;
    const float distance = glm::distance(position, goal);
    // Tested before moving, so a star that comes close enough in this frame arrives in the next.
    if (distance < minDist)
        return Arrive();

    const float seconds = Time::Delta() * TimeScale;
    vel += Normalized(goal - position) * Acceleration * curvAcc(distance) * seconds;
    position += vel * seconds;
    // At 0.02 seconds and a curve value of 1, this closes 4% of the remaining gap per frame.
    if (distance < fastDist)
        position = Lerp(position, goal, 2 * seconds * curvAcc(distance));

    Object().SetPosition(position * kUnit);
    Object().SetLocalScale(curvScale(distance));
    Object().Rotate({0, 0, seconds * glm::length(vel) * kDegreesPerUnitFlown});
}

void MovingStar::Arrive()
{
    // The trail is moved out of the star first, or it would vanish with it instead of fading for
    // two seconds.
    Trail->Object().SetParentInPlace(Object().Parent());
    Trail->Stop();
    Trail->Object().Destroy(kTrailLingers);
    Audio::PlayInterfaceSound(clipEnd);
    // The score is raised before the signal, so listeners already see the new total.
    if (starKind == StarKind::MissionAction)
        Mission::MissionScore += Value;
    Arrived.emit();
    Object().Destroy();
}
