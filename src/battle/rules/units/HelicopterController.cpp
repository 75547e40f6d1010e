/*
 * Flies a unit that first sinks to its fighting height and then follows its lane while its body
 * turns separately to aim. During the wait the height follows from the steps left. After that,
 * each step in action looks for obstacles and a target, fires if the body already points the right
 * way, and only then turns and moves.
 */
#include "battle/rules/units/HelicopterController.h"

#include <algorithm>
#include <cstdlib>

#include "battle/rules/Battle.h"
#include "battle/rules/math/Angles.h"
#include "core/database/CommonDB.h"

namespace {

constexpr int kHardTurnDegrees = 20;

} // namespace

void HelicopterController::Initialize(const UnitSetup& setup)
{
    GameUnitController::Initialize(setup);
    BodyRotation10 = Rotation10;
    // There is no battle to ask for a height inside the hangar, so this test must come before
    // MyBattle().
    if (!InsideHangar)
        SetPosition(Position() + IntVec3{0, MyBattle().Field().StartUnitHeight, 0});
}

void HelicopterController::Wait()
{
    Descend(WrappingSubtract(StartFrame, MyBattle().TotFrames));
}

void HelicopterController::EnterBattle()
{
    GameUnitController::EnterBattle();
    // A drop that arrived at the last moment has not waited at all; it starts where a full descent would end.
    Descend(1);
}

// Derives the height from the steps left instead of adding up small moves, so no rounding error
// builds up. With 80 to fall, a delay of 40 and 10 steps left, it is 10 * 80 / 40 = 20 above
// GroundPosY.
void HelicopterController::Descend(int stepsLeft)
{
    const Battlefield& field = MyBattle().Field();
    const int above =
        Quotient(WrappingMultiply(stepsLeft, field.StartUnitHeight - field.GroundPosY), BattleParams::StartUnitDelay);
    SetPosition({Position().x, WrappingAdd(field.GroundPosY, above), Position().z});
}

void HelicopterController::DoAI()
{
    if (!MyBattle().InAction) {
        Speed10 = 0;
        return;
    }
    if (MyBattle().TotFrames < EMPLastFrame)
        return;
    GameUnitController::DoAI();
    const bool isBlocked = CheckBlockedByUnit(MyWayLine) != nullptr;
    EnemyInSight = FindMovingUnit(MyDbUnitData->Target);

    const int bodyError =
        AngleOffset(EnemyInSight ? Bearing10(EnemyInSight->Position() - Position()) : Rotation10, BodyRotation10);
    if (EnemyInSight && IsOnTarget(bodyError))
        ShootTurretOrRocket(*EnemyInSight);
    Fly(isBlocked || (EnemyInSight && HoldsFor(*EnemyInSight)), bodyError);
}

bool HelicopterController::HoldsFor(const GameUnitController& target) const
{
    // 0.49 is 0.7 squared: with Range 100 it holds when closer than 70, and between 70 and 100 it
    // fires while flying on.
    return static_cast<float>(WrappingSquare(MyDbUnitData->Range)) * 0.49f >
           static_cast<float>(SqrDistance(Position(), target.Position()));
}

void HelicopterController::Fly(bool mustStand, int bodyError)
{
    // Reads the state of the previous step, so a cleared helicopter spends one step at desired
    // speed 0 before it speeds up.
    DesSpeed10 = MyMoveState == MOVE_STATE::Moving && !mustStand ? MaxSpeed10 : 0;
    MyMoveState = mustStand ? MOVE_STATE::Standing : MOVE_STATE::Moving;
    BodyRotation10 = TurnAgainst(BodyRotation10, bodyError, Model.HeadRotSpeed);

    const bool turnsHard = std::abs(bodyError) >= kHardTurnDegrees;
    // Only speeding up is capped by Accel10; a negative difference passes through min whole and
    // brakes harder.
    Speed10 += (turnsHard ? -Speed10 : std::min(Accel10 / 3, 2 * (DesSpeed10 - Speed10))) / CommonDB::FramePerSec;
    AdvanceAlongX();
}

void HelicopterController::DoEMP(int frames)
{
    GameUnitController::DoEMP(frames);
    Kill();
}

void HelicopterController::AddTo(Digest& digest) const
{
    GameUnitController::AddTo(digest);
    digest.Add(BodyRotation10);
}
