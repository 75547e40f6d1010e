/*
 * Drives a ground unit by throttle and steering axis instead of moving it straight along x. Each
 * step in action first finds a lane and leaves what blocks it in the shared fields, then picks a
 * target, fires, and decides whether to hold. The course is chosen from those results, and driving
 * applies it last. Lane, speed, head angle and steering axis carry over from step to step, so
 * changing the order changes the outcome of later steps.
 */
#include "battle/rules/units/VehicleController.h"

#include <algorithm>
#include <cstdlib>

#include "battle/rules/Battle.h"
#include "battle/rules/math/Angles.h"
#include "core/database/CommonDB.h"

namespace {

constexpr int kMiddleLane = 1;
constexpr int kOnLaneDistance = 39;
constexpr int kCastleWaitDistance = 249;
constexpr int kSquadDelay = 10;
constexpr int kSquadLead = 50;

} // namespace

void VehicleController::Initialize(const UnitSetup& setup)
{
    GameUnitController::Initialize(setup);
    HeadRotation10 = Rotation10;
}

void VehicleController::DoAI()
{
    if (!MyBattle().InAction) {
        Speed10 = 0;
        return;
    }
    if (MyBattle().TotFrames < EMPLastFrame)
        return;
    GameUnitController::DoAI();
    const int newLane = FullyCheckBlocked();
    EnemyInSight = FindMovingUnit(MyDbUnitData->Target);

    // Without a head the error is taken against the vehicle's own heading, so the target's bearing
    // plays no part.
    const bool aims = EnemyInSight && Model.HasHead;
    const int headError =
        AngleOffset(aims ? Bearing10(EnemyInSight->Position() - Position()) : Rotation10, HeadRotation10);
    if (EnemyInSight)
        Shoot(*EnemyInSight, headError);
    const bool holding = EnemyInSight ? CloseInOn(*EnemyInSight) : WaitsBeforeCastle();
    if (MyDbUnitData->WeaponType == WeaponType::None && IsOnBeat())
        Support();

    // Turned after the shot, which was judged by the angle at the start of the step.
    HeadRotation10 = TurnAgainst(HeadRotation10, headError, Model.HeadRotSpeed);
    Drive(ChooseCourse(newLane, holding));
}

int VehicleController::FullyCheckBlocked()
{
    if (!IsBlockedOn(MyWayLine))
        return MyWayLine;
    const int neighbour = MyWayLine == kMiddleLane ? 2 : kMiddleLane;
    // The check runs first even from an outer lane, so the blocking fields describe the lane
    // returned. From lane 0 or 2 the answer is the middle lane even if it is blocked, and the
    // caller learns that from the fields.
    if (!IsBlockedOn(neighbour) || MyWayLine != kMiddleLane)
        return neighbour;
    // Called for its effect on the blocking fields; lane 0 is the last choice either way.
    IsBlockedOn(0);
    return 0;
}

bool VehicleController::IsBlockedOn(int wayLine)
{
    BlockingShield = CheckBlockedByShield(wayLine);
    BlockingUnit = CheckBlockedByUnit(wayLine);
    return BlockingShield || BlockingUnit;
}

void VehicleController::Shoot(GameUnitController& target, int headError)
{
    const WeaponType weapon = MyDbUnitData->WeaponType;
    // Rifle and Fire shoot whatever the head's angle; the other weapons wait until it is on
    // target.
    const bool needsAim = weapon != WeaponType::Rifle && weapon != WeaponType::Fire;
    if (needsAim && !IsOnTarget(headError))
        return;

    switch (weapon) {
    case WeaponType::None:
        return;
    case WeaponType::Rifle:
        return ShootTurret(target);
    case WeaponType::MiniCannon:
        return ShootMiniCannon(target);
    case WeaponType::Fire:
        return ShootFire(target);
    case WeaponType::Cannon:
        return ShootCannon(target);
    case WeaponType::Rocket:
        return ShootRocket(MidPosition(), target);
    case WeaponType::Artillery:
        return ShootArtillery(target);
    }
}

void VehicleController::ShootCannon(const GameUnitController& target)
{
    if (!MayFire())
        return;
    LaunchTankShot(MidPosition(), target);
    Viewer().OnShoot(target);
}

void VehicleController::ShootArtillery(const GameUnitController& target)
{
    if (!MayFire())
        return;
    LaunchArtillaryShot(MidPosition(), target, MyDbUnitData->Radius);
    Viewer().OnShoot(target);
}

bool VehicleController::CloseInOn(GameUnitController& target)
{
    // 0.49 is 0.7 squared, so with Range 100 this acts when closer than 70.
    if (SqrDistance(Position(), target.Position()) >= Scaled(WrappingSquare(MyDbUnitData->Range), 0.49f))
        return false;
    const bool rams = SelfDestructsOn(target);
    if (rams)
        SelfDestruct(target);
    return !rams;
}

bool VehicleController::WaitsBeforeCastle() const
{
    switch (MyDbUnitData->SpecAbility) {
    case SpecAbilType::Health:
    case SpecAbilType::Ammo:
    case SpecAbilType::Repair:
    case SpecAbilType::AntiAir:
    case SpecAbilType::SpawnRifle:
    case SpecAbilType::SpawnRocket:
        // Asked only with no enemy in sight: these support vehicles stop short of the enemy
        // castle.
        return Gap(Position().x, MyBattle().CastleOf(OtherTeam(MyTeam)).MidPosition().x) <= kCastleWaitDistance;
    default:
        return false;
    }
}

void VehicleController::Support()
{
    const SpecAbilType ability = MyDbUnitData->SpecAbility;
    if (ability != SpecAbilType::SpawnRifle && ability != SpecAbilType::SpawnRocket) {
        DoSupportWork();
        return;
    }
    const int squad = ability == SpecAbilType::SpawnRifle ? CommonDB::SoldierRifleUID : CommonDB::SoldierRocketUID;
    MyBattle().SpawnInMiddleOfBattle(squad, kSquadDelay, MyTeam, Position() + IntVec3{kSquadLead * LTR1M1, 0, 0});
}

int VehicleController::ChooseCourse(int newLane, bool holding)
{
    const bool isBlocked = BlockingShield || BlockingUnit;
    // Measured from the lane held so far, so steering toward a new lane begins in the next step.
    const int offLane = Position().z - MyBattle().Field().LaneZ(MyWayLine);
    DesSpeed10 = 0;
    if (holding || MyMoveState == MOVE_STATE::Standing) {
        MyMoveState = holding || isBlocked ? MOVE_STATE::Standing : MOVE_STATE::Moving;
        return 0;
    }

    // Only a clear lane is adopted. A blocked vehicle still gets a speed and course for this step
    // and stops in the next.
    if (isBlocked)
        MyMoveState = MOVE_STATE::Standing;
    else
        MyWayLine = newLane;

    // On its lane a vehicle is fastest when it heads along it; off the lane, when it heads across.
    const bool isOnLane = std::abs(offLane) <= kOnLaneDistance;
    const int alongLane10 = std::abs(Forward100.x / 10);
    // In tenths of MaxSpeed10. On the lane, heading along it gives 7 + 3 = 10 and heading across
    // gives 3; off the lane, across gives 13 and along gives 13 - 10 = 3.
    const int throttle10 = isOnLane ? std::min(alongLane10, 7) + 3 : 13 - alongLane10;
    DesSpeed10 = throttle10 * MaxSpeed10 / 10;
    if (isOnLane)
        return std::clamp(LTR1M1 * Forward100.z, -100, 100);
    // Heading straight away from the lane, both ways round are as good, and steering neither would leave the field.
    const bool headsStraightAway = Forward100.x == 0 && offLane * Forward100.z > 0;
    // The product fades to 0 as the heading turns square to the lane. An offset of 60 with
    // Forward100.x 80 gives 4800, clamped to 100.
    return std::clamp(offLane * (headsStraightAway ? LTR1M1 : Forward100.x), -100, 100);
}

void VehicleController::Drive(int steeringTarget)
{
    const int shortfall = DesSpeed10 - Speed10;
    // Accel10 limits speeding up only; braking is five times the excess, spread over a second's
    // frames.
    Speed10 += (shortfall >= 1 ? std::min(Accel10, 2 * shortfall) : 5 * shortfall) / CommonDB::FramePerSec;

    // Taking the smaller amount keeps the axis from overshooting its target.
    const int steer = std::min(Model.TurnSpeed, std::abs(steeringTarget - HAxis100));
    HAxis100 += steeringTarget > HAxis100 ? steer : -steer;

    // Turning scales with speed, so a standing vehicle cannot turn. Speed10 200 at full axis adds
    // 200 * 100 / 2000 = 10.
    Rotation10 += Speed10 * HAxis100 / 2000;
    SetPosition10(Position10() + Forward100 * Speed10 / 4000);
}

void VehicleController::AddTo(Digest& digest) const
{
    GameUnitController::AddTo(digest);
    // The steering axis outlasts the step and shapes later turns, so devices that differ in it
    // would drift apart.
    digest.Add(HeadRotation10, HAxis100);
}
