/*
 * Moves the parts of a helicopter's model. SpinBlades and Hover are meant for every frame and set
 * the pose afresh, while Burn and Fall each happen once at death. Bind must come first, as it
 * finds the blades and records the body's rest position that Hover sways around.
 */
#include "stage/units/helicopters/SingleHelicopter.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/physics/Collider.h"
#include "engine/render/physics/TumblingBody.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(SingleHelicopter);

namespace {

// Two and a half turns a second; a frame of 0.02 s turns a blade by 18 degrees.
constexpr float kBladeDegreesPerSecond = 900;

} // namespace

void SingleHelicopter::Bind(Binder& layout)
{
    UnitSkin::Bind(layout);
    layout.Field("curvRoll", curvRoll);
    layout.Field("curvYNoise", curvYNoise);
    layout.Field("RollAdjust", RollAdjust);
    layout.Field("YNoiseAdjust", YNoiseAdjust);
    layout.Field("maxPitch", _maxPitch);
    layout.Link("body", MainBody);
    Blades = Groups("main-rotor");
    _tailBlades = Groups("tail-rotor");
    _restPosition = MainBody->LocalPosition();
}

void SingleHelicopter::SpinBlades()
{
    const float degrees = Time::Delta() * kBladeDegreesPerSecond;
    for (SceneObject* blade : Blades)
        blade->Rotate({0, degrees, 0});
    for (SceneObject* blade : _tailBlades)
        blade->Rotate({0, 0, degrees});
}

void SingleHelicopter::Hover(float yaw, float pitch, float time)
{
    // Closes a share of the gap equal to the frame's seconds: 30 degrees off in a frame of 0.02 s
    // moves 0.6. The clamp keeps a frame longer than a second from overshooting.
    _yaw += DeltaAngle(_yaw, yaw) * Clamp01(Time::Delta());
    MainBody->SetLocalEulerAngles({curvRoll(time * RollAdjust.x) * RollAdjust.y, _yaw, -std::min(pitch, _maxPitch)});
    // Always an offset from the rest position, so the sway cannot add up into a drift.
    MainBody->SetLocalPosition(_restPosition + kUp * curvYNoise(time * YNoiseAdjust.x) * YNoiseAdjust.y);
}

void SingleHelicopter::Burn()
{
    Scorch(*MainBody);
    for (const auto* blades : {&Blades, &_tailBlades}) {
        for (SceneObject* blade : *blades)
            blade->SetActive(false);
    }
    ShowKillParticles();
}

void SingleHelicopter::Fall()
{
    const Vec3 spin{Random::Range(-2.0f, 2.0f), Random::Range(2.0f, 6.0f), Random::Range(-2.0f, 2.0f)};
    // After this Hover must no longer be called, because it would put the hull back into its
    // flying pose. The viewer keeps to that by testing IsDead.
    MainBody->Add<TumblingBody>(Vec3(0), spin);
    if (auto* collider = MainBody->Get<Collider>())
        collider->SetEnabled(false);
}
