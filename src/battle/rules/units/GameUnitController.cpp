/*
 * Holds the state and actions that units share: set-up, activation, damage, healing, boosts,
 * weapons and movement. Initialize has to come first, since it sets the card and, for a unit in a
 * battle, the team lists. Step then waits for StartFrame, activates the unit and calls DoAI on
 * later steps. Attacks get their amount from CalcBonusAttack and reach ApplyDamage directly or go
 * out with a projectile; ApplyDamage calls Kill when health runs out. The listener from Viewer is
 * told of each of these events, and AddTo hashes the state that devices compare.
 */
#include "battle/rules/units/GameUnitController.h"

#include <algorithm>

#include "battle/rules/Battle.h"
#include "battle/rules/math/Angles.h"
#include "core/database/CommonDB.h"

namespace {

constexpr int kLowestBoostPercent = 110;

// Attack times health times the mean of the four bonuses, per step between shots. Attack 100,
// health 200, bonuses of 1, ROF 10 and Reload 2 give 1000.
float PowerOf(const UnitData& card, float attack, int health)
{
    const int bonuses =
        card.SoldierDamageBonus + card.VehicleDamageBonus + card.HelicopterDamageBonus + card.BuildingDamageBonus;
    const int stepsPerShot = WrappingMultiply(card.ROF, card.Reload);
    if (stepsPerShot == 0)
        return 0;
    return attack * static_cast<float>(health) * static_cast<float>(bonuses) * 0.25f / static_cast<float>(stepsPerShot);
}

bool GivesKillReward(const UnitData& card)
{
    return card.UnitType != UnitType::Trap && card.UnitType != UnitType::Bomb &&
           card.SpecAbility != SpecAbilType::SlfDstAll && card.SpecAbility != SpecAbilType::SlfDstVeh;
}

} // namespace

void GameUnitController::Initialize(const UnitSetup& setup)
{
    const UnitData& card = CommonDB::AllUnits[setup.CardUid];
    MyDbUnitData = &card;
    Model = setup.Model;
    Level = setup.Level;
    StartFrame = setup.StartFrame;
    MyTeam = setup.MyTeam;
    // Without a battle the unit is only on show: TakeSide is skipped, so methods that use the
    // battle or the team lists must not be called.
    InsideHangar = setup.MyBattle == nullptr;
    IsCastle = card.UID == CommonDB::CastleCardUID;

    // Health is rounded once here, while the attack stays a float until CalcBonusAttack has
    // applied the boost.
    MaxHealth = Health = RoundHalfEven(CommonDB::UnitProperty(card.Health, Level));
    _scaledAttack = CommonDB::UnitProperty(card.Attack, Level);
    MaxSpeed10 = Accel10 = card.Speed * 10;
    UnitSizeRadius = Model.UnitSizeRadius;
    // -1 marks a unit outside the lanes, whose depth TakeSide then leaves as the set-up gave it.
    MyWayLine = IsLaneUnit(card.UnitType) ? setup.WayLine : -1;
    SetPosition(setup.InitPos);
    _midLocalPos = Model.Middle;
    _rocketLocalPos = Model.Launch;

    if (!InsideHangar)
        TakeSide(setup);
}

void GameUnitController::TakeSide(const UnitSetup& setup)
{
    _battle = setup.MyBattle;
    _ourTeamUnits = &_battle->UnitsOf(MyTeam);
    _otherTeamUnits = &_battle->UnitsOf(OtherTeam(MyTeam));

    LTR01 = _battle->IsLeft(MyTeam) ? 1 : 0;
    // 1 for the left side and -1 for the right, so multiplying by it turns a forward amount into a
    // change in x.
    LTR1M1 = LTR01 * 2 - 1;
    OurLine = _battle->SideOf(MyTeam).Line;
    Rotation10 = (1 - LTR01) * 1800;
    // The model's offsets are for facing +x; negating x and z turns them half way round for the
    // right side, in step with Rotation10.
    for (IntVec3* offset : {&_midLocalPos, &_rocketLocalPos})
        *offset = {offset->x * LTR1M1, offset->y, offset->z * LTR1M1};
    if (MyWayLine >= 0)
        SetPosition({_position.x, _position.y, _battle->Field().LaneZ(MyWayLine)});
    CardPower = PowerOf(*MyDbUnitData, _scaledAttack, MaxHealth);
}

void GameUnitController::Step()
{
    if (IsDead)
        return;
    // Comes before DoAI, so a boost that has run out no longer counts for this step's shots.
    EndExpiredBoost();
    if (IsActive)
        DoAI();
    else if (_battle->TotFrames >= StartFrame)
        Activate();
    else
        Wait();
}

void GameUnitController::DoAI()
{
    AI_Frame = WrappingSubtract(_battle->TotFrames, StartFrame);
    // The sign makes one test serve both sides. With radius 10, a left unit whose line is at -100
    // leaves peace once x exceeds -110, and a right unit whose line is at 100 once x drops below
    // 110.
    if (InPeace && LTR1M1 * OurLine < WrappingAdd(UnitSizeRadius, WrappingMultiply(LTR1M1, _position.x)))
        InPeace = false;
    Forward100 = HeadingToForward100(Rotation10);
}

void GameUnitController::Activate()
{
    IsActive = true;
    Viewer().OnActivate();
}

// Sets the end frame afresh, so a second pulse replaces the first and doesn't add to it.
void GameUnitController::DoEMP(int frames)
{
    EMPLastFrame = WrappingAdd(_battle->TotFrames, frames);
}

void GameUnitController::ApplyDamage(int damage)
{
    // Damage arrives in hundredths of a health point: 1234 takes away 12, and 40 rounds to
    // nothing. The listener gets the unrounded hundredths.
    Health = WrappingSubtract(Health, Scaled(damage, 0.01f));
    Viewer().OnDamage(damage);
    if (Health <= 0 && !IsDead)
        Kill();
}

void GameUnitController::Heal(int health)
{
    // Healing uses hundredths as well and stops at MaxHealth.
    Health = std::min(MaxHealth, WrappingAdd(Health, Scaled(health, 0.01f)));
    Viewer().OnHeal(health);
}

void GameUnitController::BoostDamage(int boostAmount, int boostLifeTime)
{
    BoostAttack = BoostValueToPercent(static_cast<float>(boostAmount));
    BoostAttackEndFrame = WrappingAdd(_battle->TotFrames, boostLifeTime);
    Viewer().OnBoost();
}

void GameUnitController::EndExpiredBoost()
{
    // The boost still holds on its end frame and stops on the one after. Resetting to 100 puts it
    // below the limit, so the listener hears of the end once.
    if (BoostAttack < kLowestBoostPercent || BoostAttackEndFrame >= _battle->TotFrames)
        return;
    BoostAttack = 100;
    Viewer().OnBoostEnd();
}

void GameUnitController::SelfDestruct(GameUnitController& oppUnit)
{
    Viewer().OnSelfDestruct();
    // Radius only chooses between area and single damage; the area reaches as far as Range.
    if (MyDbUnitData->Radius > 0) {
        for (GameUnitController* unit : OtherTeamUnits())
            if (!unit->IsHeldBack && IsNearerThan(_position, unit->_position, MyDbUnitData->Range))
                Hit(*unit);
    } else {
        Hit(oppUnit);
    }
    // Comes after the hits, and gives the other side no reward for a card that GivesKillReward
    // excludes.
    Kill();
}

void GameUnitController::Kill()
{
    // Keeps a second call from paying the reward again.
    if (IsDead)
        return;
    IsActive = false;
    IsDead = true;
    if (GivesKillReward(*MyDbUnitData))
        _battle->Reward(OtherTeam(MyTeam), {BattleParams::OppKillScore, _position, Earning::Kind::Kill});
    // The unit is only marked here, so loops over the team lists can kill units without upsetting
    // their iteration.
    RemoveOnNextFrame = true;
    Viewer().OnKill();
}

bool GameUnitController::MayFire() const
{
    // Counts whole magazine lengths since the start; the unit fires in one of every Reload
    // lengths. With ROF 10, Magazine 3 and Reload 2 it may fire in frames 0 to 29, rests from 30
    // to 59 and resumes at 60.
    const int magazinesSpent = Quotient(AI_Frame, WrappingMultiply(MyDbUnitData->ROF, MyDbUnitData->Magazine));
    return IsOnBeat() && Remainder(magazinesSpent, MyDbUnitData->Reload) == 0;
}

int GameUnitController::DamageFactor(const UnitData& card, UnitType target)
{
    switch (target) {
    case UnitType::Soldier:
        return card.SoldierDamageBonus;
    case UnitType::Vehicle:
        return card.VehicleDamageBonus;
    case UnitType::Helicopter:
        return card.HelicopterDamageBonus;
    case UnitType::Trap:
    case UnitType::Tower:
        return card.BuildingDamageBonus;
    default:
        return 1;
    }
}

// BoostAttack is a percentage, so multiplying it by the attack in health points gives hundredths.
// Attack 12.5 at 100 percent is 1250, and a factor of 2 makes it 2500, or 25 health. The result is
// stored as well, since the digest includes it.
int GameUnitController::CalcBonusAttack(const GameUnitController& oppUnit)
{
    BonusAttack = WrappingMultiply(DamageFactor(*MyDbUnitData, oppUnit.Type()), Scaled(BoostAttack, _scaledAttack));
    return BonusAttack;
}

void GameUnitController::Hit(GameUnitController& target)
{
    target.ApplyDamage(CalcBonusAttack(target));
}

bool GameUnitController::SelfDestructsOn(const GameUnitController& target) const
{
    const SpecAbilType ability = MyDbUnitData->SpecAbility;
    return ability == SpecAbilType::SlfDstAll ||
           (ability == SpecAbilType::SlfDstVeh && target.Type() == UnitType::Vehicle);
}

void GameUnitController::LaunchMissile(IntVec3 start, const GameUnitController& target)
{
    // The amount is worked out now, for the type of the unit aimed at, so a boost that ends during
    // the flight doesn't change the value handed over.
    _battle->Launch(Missile::Kind::Rocket, CalcBonusAttack(target), target.MyTeam, start, target.MidPosition());
}

void GameUnitController::LaunchTankShot(IntVec3 start, const GameUnitController& target)
{
    _battle->Launch(Missile::Kind::TankShot, CalcBonusAttack(target), target.MyTeam, start, target.MidPosition());
}

void GameUnitController::LaunchArtillaryShot(IntVec3 start, const GameUnitController& target, int radius)
{
    _battle->Launch(Missile::Kind::ArtilleryShot, CalcBonusAttack(target), target.MyTeam, start, target.MidPosition(),
                    radius);
}

void GameUnitController::ShootTurret(GameUnitController& target)
{
    if (!MayFire())
        return;
    // Takes effect in the same step, unlike the launched shots, which travel first.
    Hit(target);
    Viewer().OnShoot(target);
}

void GameUnitController::ShootRocket(IntVec3 start, const GameUnitController& target)
{
    if (!MayFire())
        return;
    LaunchMissile(start, target);
    Viewer().OnShoot(target);
}

void GameUnitController::ShootTurretOrRocket(GameUnitController& target)
{
    if (MyDbUnitData->WeaponType == WeaponType::Rifle)
        ShootTurret(target);
    else if (MyDbUnitData->WeaponType == WeaponType::Rocket)
        ShootRocket(RocketPosition(), target);
}

void GameUnitController::DoSupportWork()
{
    switch (MyDbUnitData->SpecAbility) {
    case SpecAbilType::Health:
        HealNearby(UnitType::Soldier);
        break;
    case SpecAbilType::Repair:
        HealNearby(UnitType::Vehicle);
        break;
    case SpecAbilType::Ammo:
        _battle->Reward(MyTeam, {WrappingMultiply(MyDbUnitData->Attack, 100), MidPosition(), Earning::Kind::Supply});
        break;
    default:
        break;
    }
}

void GameUnitController::HealNearby(UnitType type)
{
    // Distance counts along x alone, so depth and lane make no difference, and a unit exactly
    // Radius away is left out.
    for (GameUnitController* unit : OurTeamUnits())
        if (unit->Type() == type && !unit->IsHeldBack && Gap(_position.x, unit->_position.x) < MyDbUnitData->Radius)
            unit->Heal(MyDbUnitData->Attack);
}

void GameUnitController::AdvanceAlongX()
{
    // The division drops any remainder toward zero, equally for both directions. At 20 steps a
    // second, a Speed10 of 50 would move 2 tenths a step.
    SetPosition10(_position10 + IntVec3{Speed10 * LTR1M1 / CommonDB::FramePerSec, 0, 0});
}

void GameUnitController::SetPosition(IntVec3 position)
{
    _position = position;
    _position10 = position * 10;
}

// Keeps the tenths that _position can't show, so slow movement adds up over steps; SetPosition
// starts again from whole units.
void GameUnitController::SetPosition10(IntVec3 position10)
{
    _position10 = position10;
    _position = position10 / 10;
}

UnitListener& GameUnitController::Viewer() const
{
    // One shared listener stands in when none is set, so callers needn't test for null.
    static UnitListener nobody;
    return MyUnitViewer ? *MyUnitViewer : nobody;
}

void GameUnitController::AddTo(Digest& digest) const
{
    // The hash depends on order, so devices must add the same fields in the same sequence.
    // _position is left out because it follows from _position10.
    digest.Add(MyDbUnitData->UID, StartFrame, AI_Frame, IsActive, IsDead, InPeace, MyWayLine,
               static_cast<int>(MyMoveState), _position10, Rotation10, Speed10, DesSpeed10, Health, MaxHealth,
               BonusAttack, BoostAttack, BoostAttackEndFrame, EMPLastFrame);
}
