/*
 * Springs a trap on an enemy when the cadence allows, and ends it once its lifetime is over.
 */
#include "battle/rules/units/TrapController.h"

#include "battle/rules/Battle.h"

void TrapController::DoAI()
{
    if (!MyBattle().InAction)
        return;
    GameUnitController::DoAI();
    EnemyInSight = FindMovingUnit(MyDbUnitData->Target);
    if (EnemyInSight && MayFire())
        Spring(*EnemyInSight);
    // Checked last, so it can still act in its final step.
    if (HasOutlivedLifeTime())
        Kill();
}

void TrapController::Spring(GameUnitController& target)
{
    if (MyDbUnitData->SpecAbility == SpecAbilType::Flame)
        Hit(target);
    else if (SelfDestructsOn(target))
        SelfDestruct(target);
}
