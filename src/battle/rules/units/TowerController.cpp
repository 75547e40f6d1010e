/*
 * Runs a fixed unit that either aims and fires at one target or, without a weapon, does support
 * work on its beat.
 */
#include "battle/rules/units/TowerController.h"

#include "battle/rules/Battle.h"

namespace {

constexpr int kBlindRadius = 30;

} // namespace

void TowerController::DoAI()
{
    if (!MyBattle().InAction)
        return;
    GameUnitController::DoAI();
    if (MyDbUnitData->WeaponType == WeaponType::None) {
        if (IsOnBeat())
            DoSupportWork();
        return;
    }

    EnemyInSight = FindMovingUnit(MyDbUnitData->Target);
    // A target inside the blind radius ends the step; no farther one is tried.
    if (!EnemyInSight || IsNearerThan(Position(), EnemyInSight->Position(), kBlindRadius))
        return;
    Viewer().OnAim(*EnemyInSight);
    ShootTurretOrRocket(*EnemyInSight);
}

void TowerController::Kill()
{
    DestroyAfterKillDur = 1;
    GameUnitController::Kill();
}
