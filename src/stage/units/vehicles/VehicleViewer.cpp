/*
 * Drives a vehicle's model from the state of its unit in the rules. Initialize must come first,
 * since it makes the model that the other methods use. Update then reads the unit and hands head
 * yaw, aim, speed and steering on to the model. OnShoot picks a way of firing by weapon type, and
 * the weapons that kick note their frame in _shootFrame, from which Update works out the recoil.
 * OnKill stops the engine sound and breaks the model apart.
 */
#include "stage/units/vehicles/VehicleViewer.h"

#include <algorithm>

#include "battle/Mission.h"
#include "battle/rules/units/VehicleController.h"
#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "stage/units/Gunnery.h"

REGISTER_COMPONENT(VehicleViewer);

namespace {

constexpr int kHeavyArtilleryUid = 19;

} // namespace

void VehicleViewer::Bind(Binder& layout)
{
    GameUnitViewer::Bind(layout);
    layout.Field("curvShoot", curvShoot);
    layout.Link("effHeal", effHeal);
    layout.Link("effRepair", effRepair);
}

void VehicleViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    CurrentVehicle = &Wear<SingleVehicle>(SkinDescription());
    CurrentVehicle->SetTexture(Card().Texture);

    // A radius of 15 makes the effects 1.5 wide but still 2 high, as the height is held between 2
    // and 3.
    const float size = static_cast<float>(Unit().UnitSizeRadius) * 0.1f;
    tranEffecftsParrent->SetLocalScale({size, std::clamp(size, 2.0f, 3.0f), size});
    effRepair->SetActive(Card().SpecAbility == SpecAbilType::Repair);
    effHeal->SetActive(Card().SpecAbility == SpecAbilType::Health);
    SetActive(CurrentVehicle->Head, Card().WeaponType != WeaponType::None);
    SetActive(CurrentVehicle->HeavyArtillaryHead, Card().UID == kHeavyArtilleryUid);
    // Backdated, so that at StartFrame the recoil curve is read at 100 * 0.075 = 7.5, as for a
    // shot long past, and not at 0, where a fresh one begins.
    _shootFrame = Unit().StartFrame - 100;

    if (Unit().InsideHangar) {
        CurrentVehicle->AudActive->Play();
        CurrentVehicle->AudEngine->volume = 0.5f;
        CurrentVehicle->AudEngine->PlayDelayed(1.2f);
    }
}

void VehicleViewer::Update()
{
    GameUnitViewer::Update();
    // Once BreakApart has thrown the head, TurnHead would pull it back to its mount.
    if (Unit().IsDead)
        return;

    SingleVehicle& vehicle = *CurrentVehicle;
    // Ten frames after a shot the curve is read at 0.75.
    const float kick = curvShoot(static_cast<float>(Mission::TotFrames - _shootFrame) * 0.075f);
    vehicle.TurnHead(WantedHeadYaw(), kick);
    if (Unit().EnemyInSight)
        vehicle.AimTurret(ToWorld(Unit().EnemyInSight->MidPosition()));

    // A frozen vehicle keeps its speed and its target in the rules, and neither moves nor fires.
    const bool isRunning = Game::GameState == GameSTATE::MissionAction && !IsFrozen();
    // ShootFire only lights the flames. They go out here, when the enemy is lost from sight or the
    // vehicle or the mission halts.
    if (!Unit().EnemyInSight || !isRunning)
        vehicle.SetFlames(false);
    const float speed = isRunning ? SpeedShare() : 0;
    vehicle.SetEmition(speed);
    // An HAxis100 of 100 steers the front wheels by 45 degrees.
    vehicle.Roll(isRunning ? Unit().Speed10 : 0, static_cast<float>(MyController().HAxis100) * 0.45f);
    // Outside a running mission the speed is 0, which would mute the engine in the hangar, so the
    // volume from Initialize stays there.
    if (!Unit().InsideHangar)
        vehicle.AudEngine->volume = speed * 2;
    vehicle.AudEngine->pitch = speed + 0.7f;
}

void VehicleViewer::OnActivate()
{
    GameUnitViewer::OnActivate();
    CurrentVehicle->AudEngine->Play();
    CurrentVehicle->AudActive->Play();
}

void VehicleViewer::OnShoot(const GameUnitController& target)
{
    switch (Card().WeaponType) {
    case WeaponType::None:
        return;
    case WeaponType::Rifle:
        return ShootTurret(target);
    case WeaponType::MiniCannon:
        return ShootMiniCannon(target);
    case WeaponType::Cannon:
        return ShootCannon(target);
    case WeaponType::Rocket:
        return ShootRocket(target);
    case WeaponType::Fire:
        return ShootFire();
    case WeaponType::Artillery:
        return ShootArtillery(target);
    }
}

void VehicleViewer::OnKill()
{
    GameUnitViewer::OnKill();
    BlowUp();
    CurrentVehicle->AudEngine->Stop();
    CurrentVehicle->BreakApart();
}

std::string_view VehicleViewer::StatIcon() const
{
    return IsFrozen() ? "icon EMP Freeze" : GameUnitViewer::StatIcon();
}

// The cast is unchecked, so this viewer must be given vehicle units only.
const VehicleController& VehicleViewer::MyController() const
{
    return static_cast<const VehicleController&>(Unit());
}

bool VehicleViewer::IsFrozen() const
{
    // EMPLastFrame is the first frame on which the vehicle is free again, not the last one frozen.
    return Mission::TotFrames < Unit().EMPLastFrame;
}

// The result is relative to the hull, whose own rotation is therefore taken off. Both count tenths
// of a degree, so head 900 and hull 300 give 60. Without an enemy, an LTR01 of 1 faces 0 degrees
// and 0 faces 180, before the hull is taken off and the idle glance added.
float VehicleViewer::WantedHeadYaw() const
{
    if (Unit().EnemyInSight)
        return static_cast<float>(MyController().HeadRotation10 - Unit().Rotation10) * 0.1f;
    const float glance = CurrentVehicle->curvHead(Time::Now() * 0.5f) * 15;
    if (Unit().InsideHangar)
        return glance + CurrentVehicle->InitHeadRot;
    // The head keeps looking at the enemy's end while the hull changes lanes.
    return glance + static_cast<float>((1 - Unit().LTR01) * 1800 - Unit().Rotation10) * 0.1f;
}

// Restarts the recoil curve that Update reads. The muzzle is returned so that ShootMiniCannon can
// start its ricochet from the same place.
const SceneObject& VehicleViewer::FireWithRecoil(SPEffects effect, const GameUnitController& target)
{
    _shootFrame = Mission::TotFrames;
    return FireFromNext(CurrentVehicle->Muzzles, effect, target);
}

// Leaves _shootFrame alone, so rifle fire does not kick the head.
void VehicleViewer::ShootTurret(const GameUnitController& target)
{
    FireBullets(CurrentVehicle->Muzzles, CurrentVehicle->MainWeaponEffect, target);
}

void VehicleViewer::ShootMiniCannon(const GameUnitController& target)
{
    const SceneObject& muzzle = FireWithRecoil(CurrentVehicle->MainWeaponEffect, target);
    ShowRicochet(muzzle.Position(), MuzzleRotation(muzzle), target);
}

void VehicleViewer::ShootCannon(const GameUnitController& target)
{
    FireWithRecoil(CurrentVehicle->MainWeaponEffect, target);
}

void VehicleViewer::ShootRocket(const GameUnitController& target)
{
    FireWithRecoil(SPEffects::RPGMuzzle, target);
}

void VehicleViewer::ShootFire()
{
    CurrentVehicle->SetFlames(true);
}

void VehicleViewer::ShootArtillery(const GameUnitController& target)
{
    const float distance = glm::distance(Object().Position(), ToWorld(target.MidPosition()));
    // A target at 300 with a Range of 600 gives 0.5, which is squared to 0.25 for the gun's curve.
    const float rangeShare = distance / static_cast<float>(Card().Range);
    CurrentVehicle->ElevateArtillery(rangeShare * rangeShare);
    ShootCannon(target);
}
