/*
 * Lets a castle find a target, aim and fire while the battle is in action.
 */
#include "battle/rules/units/CastleController.h"

#include "battle/rules/Battle.h"

void CastleController::Initialize(const UnitSetup& setup)
{
    GameUnitController::Initialize(setup);
    InPeace = false;
}

void CastleController::DoAI()
{
    if (!MyBattle().InAction)
        return;
    // Must come before the shot, because it updates AI_Frame, which MayFire reads.
    GameUnitController::DoAI();
    EnemyInSight = FindMovingUnit(MyDbUnitData->Target);
    if (!EnemyInSight)
        return;
    Viewer().OnAim(*EnemyInSight);
    ShootTurret(*EnemyInSight);
}

void CastleController::Kill()
{
    if (IsDead)
        return;
    IsDead = true;
    Viewer().OnKill();
}
