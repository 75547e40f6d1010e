/*
 * Moves a squad along its lane, firing before it walks in each step. The blocking checks are
 * stored first, because both the decision to hold and the walk read them. An enemy in sight can
 * stop the squad, and a shield ahead makes it stop sooner.
 */
#include "battle/rules/units/SoldierController.h"

#include <algorithm>

#include "battle/rules/Battle.h"

namespace {

constexpr int kShieldJumpDepth = 9;
constexpr int kSlowestWalk10 = 101;

} // namespace

void SoldierController::DoAI()
{
    if (!MyBattle().InAction) {
        Speed10 = 0;
        return;
    }
    GameUnitController::DoAI();
    BlockingShield = CheckBlockedByShield(MyWayLine);
    BlockingUnit = CheckBlockedByUnit(MyWayLine);
    EnemyInSight = FindMovingUnit(MyDbUnitData->Target);

    if (EnemyInSight)
        Shoot(*EnemyInSight);
    Walk(EnemyInSight && HoldsFor(*EnemyInSight));
}

bool SoldierController::IsJumpingOverShield() const
{
    const IntVec3 position = Position();
    return std::ranges::any_of(MyBattle().Field().Shields, [&](IntVec3 shield) {
        // For a shield at x 200, a squad going toward +x jumps from 186 to 199, one going the
        // other way from 214 to 201.
        return Gap(position.z, shield.z) <= kShieldJumpDepth && shield.x - LTR01 * ShieldJumpOverDist < position.x &&
               position.x < shield.x + (1 - LTR01) * ShieldJumpOverDist;
    });
}

void SoldierController::Shoot(GameUnitController& target)
{
    if (IsJumpingOverShield())
        return;
    if (MyDbUnitData->WeaponType == WeaponType::Rocket)
        ShootRocket(RocketPosition(), target);
    else
        ShootTurret(target);
}

bool SoldierController::HoldsFor(const GameUnitController& target) const
{
    const bool isClose = Gap(Position().x, target.Position().x) < Scaled(MyDbUnitData->Range, 0.7f);
    // With a shield ahead, an enemy in sight is enough to hold; otherwise it must be within 70% of
    // Range along x.
    return (isClose || BlockingShield) && !IsJumpingOverShield();
}

void SoldierController::Walk(bool holding)
{
    if (holding || MyMoveState == MOVE_STATE::Standing) {
        MyMoveState = holding || BlockingUnit ? MOVE_STATE::Standing : MOVE_STATE::Moving;
        DesSpeed10 = 0;
    } else if (BlockingUnit) {
        // DesSpeed10 keeps its value for this step; the next one finds Standing and clears it.
        MyMoveState = MOVE_STATE::Standing;
    } else {
        DesSpeed10 = MaxSpeed10;
    }

    // The cap of 10 limits speeding up, not braking. With MaxSpeed10 200, a start gains 5 a step,
    // while a stop drops from 200 to 100, already below kSlowestWalk10.
    Speed10 += std::min(DesSpeed10 - Speed10, 10) * MaxSpeed10 / 400;
    if (Speed10 >= kSlowestWalk10)
        AdvanceAlongX();
}
