/*
 * Moves the parts of a vehicle's model. Bind fetches them from the layout and the model's groups,
 * and the motions for head, turret, gun and flames skip a part that is absent. TurnHead and Roll
 * advance angles kept here by a step of Time::Delta(), so they expect one call a frame, while
 * AimTurret and ElevateArtillery set a pose outright. BreakApart ends all this by putting out the
 * flames and throwing parts off as tumbling bodies.
 */
#include "stage/units/vehicles/SingleVehicle.h"

#include "engine/base/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/physics/TumblingBody.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "stage/units/Gunnery.h"

REGISTER_COMPONENT(SingleVehicle);

namespace {

// For each second and each tenth of speed.
constexpr float kWheelDegrees = 0.02f * 60, kChainCleats = 0.015f;
/// Between two cleats of a model's treads.
constexpr float kCleatSpacing = 7.4f;
constexpr float kFire1Rate = 20, kFire2Rate = 50;

float Either(float reach)
{
    return Random::Range(-reach, reach);
}

} // namespace

void SingleVehicle::Bind(Binder& layout)
{
    UnitSkin::Bind(layout);
    layout.Field("MainWeaponEffect", MainWeaponEffect);
    layout.Field("WeaponKick", WeaponKick);
    layout.Field("InitHeadRot", InitHeadRot);
    layout.Field("AltTextures", AltTextures);
    layout.Field("curvHead", curvHead);
    layout.Field("curvArtillary", curvArtillary);
    layout.LinkIfPresent("Turret", Turret);
    layout.LinkIfPresent("Fire1", Fire1);
    layout.LinkIfPresent("Fire2", Fire2);

    MainBody = Group("body");
    Head = Group("turret");
    ArtillaryPosMain = Group("barrel");
    HeavyArtillaryHead = Group("heavy-head");
    WheelsAndChains = Group("wheels");
    RearWheels = Groups("wheel");
    _frontWheels = Groups("wheel-front");
    _treads = Group("treads");
    // Recoil is measured from this rest position, so it has to be read before TurnHead first moves
    // the head.
    if (Head)
        InitHeadLocalPos = Head->LocalPosition();
}

void SingleVehicle::SetTexture(int texture)
{
    // With three entries, 1 takes AltTextures[0] and 3 the last one, while 0 or 4 leaves the paint
    // as it is.
    if (texture > 0 && texture <= std::ssize(AltTextures))
        Repaint(AltTextures[texture - 1]);
}

void SingleVehicle::TurnHead(float yaw, float kick)
{
    if (!Head)
        return;
    // DeltaAngle goes the shorter way round, so from 350 to 10 the head turns by 20. A frame of
    // 0.02 s covers that share of what is left: 90 degrees shrink to 88.2.
    _headYaw += DeltaAngle(_headYaw, yaw) * Clamp01(Time::Delta());
    const Quat rotation = AngleAxis(_headYaw, kUp);
    Head->SetLocalRotation(rotation);
    Head->SetLocalPosition(InitHeadLocalPos - rotation * kRight * kick * WeaponKick);
}

void SingleVehicle::AimTurret(Vec3 point)
{
    if (Turret)
        Turret->SetLocalEulerAngles(AnglesTowards(*Turret, point));
}

void SingleVehicle::ElevateArtillery(float rangeShare)
{
    if (ArtillaryPosMain)
        ArtillaryPosMain->SetLocalEulerAngles({0, 0, curvArtillary(rangeShare)});
}

void SingleVehicle::Roll(int speed10, float steering)
{
    const float travel = static_cast<float>(speed10) * Time::Delta();
    // Without travel the front wheels keep their last steering angle too.
    if (travel == 0)
        return;
    _wheelAngle = Repeat(_wheelAngle - travel * kWheelDegrees, 360);
    const Quat spin = AngleAxis(_wheelAngle, kForward);
    for (SceneObject* wheel : RearWheels)
        wheel->SetLocalRotation(spin);
    for (SceneObject* wheel : _frontWheels)
        wheel->SetLocalRotation(AngleAxis(steering, kUp) * spin);

    // A share of one cleat gap. At 1 it starts over from 0, and since one cleat looks like the
    // next, the jump back does not show.
    _chainPos = Repeat(_chainPos + travel * kChainCleats, 1);
    if (_treads)
        _treads->SetLocalPosition(kRight * -_chainPos * kCleatSpacing);
}

void SingleVehicle::SetFlames(bool burning)
{
    if (Fire1)
        Fire1->rate = burning ? kFire1Rate : 0;
    if (Fire2)
        Fire2->rate = burning ? kFire2Rate : 0;
}

void SingleVehicle::BreakApart()
{
    SetFlames(false);
    ShowKillParticles();
    Scorch(*MainBody);
    Throw(Head, 40, 80, 2);
    for (SceneObject* wheel : _frontWheels)
        Throw(wheel, 40, 120, 6);
    Throw(MainBody, 20, 60, -3);
    // Hidden last, because Throw has by then moved the front wheels out of whatever group held
    // them, and they stay visible.
    SetActive(WheelsAndChains, false);
}

void SingleVehicle::Throw(SceneObject* part, float sideways, float upwards, float restHeight)
{
    if (!part)
        return;
    part->SetParentInPlace(&Object());
    const Vec3 velocity{Either(sideways), upwards, Either(sideways)};
    part->Add<TumblingBody>(velocity, Vec3{Either(2), Either(2), Either(2)}).floor = restHeight;
}
