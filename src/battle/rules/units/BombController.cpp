/*
 * Runs a bomb from its start frame to the end of its life. Step replaces the base class's version:
 * it activates the bomb, then on each action beat Act picks a team, Reaches filters its units and
 * ActOn applies the effect of the card's ability. Amounts pass through BonusAttack, which is part
 * of the digest.
 */
#include "battle/rules/units/BombController.h"

#include "battle/rules/Battle.h"
#include "core/database/CommonDB.h"

namespace {

constexpr float kCastleDamageShare = 0.25f;
constexpr float kCastleHealShare = 0.4f;
constexpr int kBoostLengthInActions = 5;

} // namespace

void BombController::Step()
{
    AI_Frame = WrappingSubtract(MyBattle().TotFrames, StartFrame);
    if (!IsDead && !IsActive && AI_Frame >= 0)
        Activate();
    // Steps go on after the battle has ended but the count stands still, possibly on an action step.
    if (!IsActive || AI_Frame < MyDbUnitData->ROF || !IsOnBeat() || AI_Frame == _lastActionFrame)
        return;
    _lastActionFrame = AI_Frame;
    Act();
    // Tested only after an action, so the bomb still acts on the step that ends its life.
    if (HasOutlivedLifeTime())
        Kill();
}

void BombController::Act()
{
    Viewer().OnBombAction();
    const SpecAbilType ability = MyDbUnitData->SpecAbility;
    const bool helps = ability == SpecAbilType::HealthBomb || ability == SpecAbilType::DamageBoost;
    for (GameUnitController* unit : helps ? OurTeamUnits() : OtherTeamUnits())
        if (Reaches(*unit))
            ActOn(*unit);
}

bool BombController::Reaches(const GameUnitController& unit) const
{
    const UnitMedia target = MyDbUnitData->Target;
    return !unit.IsDead && unit.IsActive && (target == UnitMedia::GrAndAir || unit.MyDbUnitData->Media == target) &&
           IsNearerThan(Position(), unit.MidPosition(), MyDbUnitData->Radius);
}

void BombController::ActOn(GameUnitController& unit)
{
    switch (MyDbUnitData->SpecAbility) {
    case SpecAbilType::SlfDstAll:
        unit.ApplyDamage(AmountFor(unit, kCastleDamageShare));
        break;
    case SpecAbilType::EMP:
        // Attack serves as seconds here and is multiplied into frames; soldiers and buildings are
        // unaffected.
        if (unit.Type() == UnitType::Vehicle || unit.Type() == UnitType::Helicopter)
            unit.DoEMP(WrappingMultiply(MyDbUnitData->Attack, CommonDB::FramePerSec));
        break;
    case SpecAbilType::HealthBomb:
        unit.Heal(AmountFor(unit, kCastleHealShare));
        break;
    case SpecAbilType::DamageBoost:
        // The result is dropped, but the call also stores BonusAttack, which the digest reads.
        CalcBonusAttack(unit);
        unit.BoostDamage(RoundHalfEven(ScaledAttack()), WrappingMultiply(MyDbUnitData->ROF, kBoostLengthInActions));
        break;
    default:
        break;
    }
}

int BombController::AmountFor(const GameUnitController& unit, float castleShare)
{
    CalcBonusAttack(unit);
    // The share is written back to BonusAttack, so the digest sees the reduced amount: 1000
    // becomes 250 for damage and 400 for healing.
    if (unit.IsCastle)
        BonusAttack = Scaled(BonusAttack, castleShare);
    return BonusAttack;
}
