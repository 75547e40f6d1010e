#pragma once

#include <vector>

#include "battle/rules/Enumerations.h"
#include "battle/rules/field/UnitModel.h"
#include "battle/rules/math/Digest.h"
#include "battle/rules/math/IntVec3.h"
#include "battle/rules/units/UnitListener.h"
#include "core/database/UnitData.h"

class Battle;
class GameUnitController;

using UnitList = std::vector<GameUnitController*>;

/// Lane units enter at their side's spawn point; the others are placed where they are dropped.
constexpr bool IsLaneUnit(UnitType type)
{
    return type == UnitType::Soldier || type == UnitType::Vehicle || type == UnitType::Helicopter;
}

/// Who a new unit is, and where and when it starts.
struct UnitSetup {
    int CardUid = 0;
    int Level = 1;
    int StartFrame = 0;
    Team MyTeam = Team::Player;
    int WayLine = -1;
    IntVec3 InitPos;
    UnitModel Model;
    Battle* MyBattle = nullptr; ///< none inside the hangar, where a unit is shown but never stepped
};

/// The lock-step state that every unit has, and the searches, damage and death that all kinds share.
class GameUnitController {
public:
    enum class MOVE_STATE { Moving, Standing, Dying };

    GameUnitController() = default;
    GameUnitController(const GameUnitController&) = delete;
    GameUnitController& operator=(const GameUnitController&) = delete;
    virtual ~GameUnitController() = default;

    virtual void Initialize(const UnitSetup& setup);
    /// A viewer passes itself here, and null before it goes away.
    void SetViewer(UnitListener* viewer) { MyUnitViewer = viewer; }

    /// One fixed step. The battle calls it, and never while it is stalled.
    virtual void Step();
    /// Lets the other units meet a unit that was held back until its start step.
    virtual void EnterBattle() { IsHeldBack = false; }

    virtual void DoAI();
    virtual void Activate();
    virtual void DoEMP(int frames);
    /// Amounts are hundredths of a health point.
    virtual void ApplyDamage(int damage);
    virtual void Heal(int health);
    virtual void BoostDamage(int boostAmount, int boostLifeTime);
    virtual void SelfDestruct(GameUnitController& oppUnit);
    virtual void Kill();

    GameUnitController* FindMovingUnit(UnitMedia media) const;
    const IntVec3* CheckBlockedByShield(int wayLine) const;
    GameUnitController* CheckBlockedByUnit(int wayLine) const;
    /// Whether the weapon's cadence has a shot in this step.
    bool MayFire() const;
    /// Sets and returns BonusAttack: what one hit takes from that unit.
    int CalcBonusAttack(const GameUnitController& oppUnit);
    /// How many times its attack a card deals to a unit of that type.
    static int DamageFactor(const UnitData& card, UnitType target);
    static int BoostValueToPercent(float boostAmount) { return RoundHalfEven(boostAmount + 115); }

    IntVec3 Position() const { return _position; }
    IntVec3 Position10() const { return _position10; }
    void SetPosition(IntVec3 position);
    void SetPosition10(IntVec3 position10);
    IntVec3 MidPosition() const { return _position + _midLocalPos; }
    IntVec3 RocketPosition() const { return _position + _rocketLocalPos; }
    float HealthFraction() const { return static_cast<float>(Health) / static_cast<float>(MaxHealth); }
    UnitType Type() const { return MyDbUnitData->UnitType; }

    /// Adds what both devices must agree on; the team is left out, since each sees it the other way round.
    virtual void AddTo(Digest& digest) const;

    const UnitData* MyDbUnitData = nullptr;
    UnitModel Model;
    int Level = 0;
    Team MyTeam = Team::Player;
    bool IsCastle = false;
    bool InsideHangar = false;
    float CardPower = 0;           ///< a rough strength, for the chat bot
    float DestroyAfterKillDur = 5; ///< seconds for which the viewer outlives the unit

    int StartFrame = 0;
    int AI_Frame = -1;       ///< steps since StartFrame
    bool WasBrought = false; ///< by a vehicle, and not dropped as a card
    bool IsHeldBack = false; ///< shown, but met by nothing: the other device may not know of it yet
    bool IsActive = false;
    bool IsDead = false;
    bool InPeace = true; ///< behind its own line, where it neither targets nor is targeted
    bool RemoveOnNextFrame = false;

    int LTR01 = 0;  ///< 1 when advancing toward +x, else 0
    int LTR1M1 = 0; ///< 1 when advancing toward +x, else -1
    int OurLine = 0;
    int MyWayLine = -1;
    int UnitSizeRadius = 10;
    MOVE_STATE MyMoveState = MOVE_STATE::Standing;
    int Rotation10 = 0;
    IntVec3 Forward100;
    int MaxSpeed10 = 0, Speed10 = 0, Accel10 = 0, DesSpeed10 = 0; ///< tenths of a unit per second

    int Health = 0, MaxHealth = 0;
    int BonusAttack = 1;
    int BoostAttack = 100; ///< percent
    int BoostAttackEndFrame = 0;
    int EMPLastFrame = 0; ///< frozen while the step count is below this

    GameUnitController* EnemyInSight = nullptr;
    GameUnitController* BlockingUnit = nullptr;
    const IntVec3* BlockingShield = nullptr;

protected:
    /// A step before the start step.
    virtual void Wait() {}

    Battle& MyBattle() const { return *_battle; }
    UnitListener& Viewer() const;
    const UnitList& OurTeamUnits() const { return *_ourTeamUnits; }
    const UnitList& OtherTeamUnits() const { return *_otherTeamUnits; }
    float ScaledAttack() const { return _scaledAttack; }

    void Hit(GameUnitController& target);
    /// Whether the card blows itself up on such a target.
    bool SelfDestructsOn(const GameUnitController& target) const;
    void LaunchMissile(IntVec3 start, const GameUnitController& target);
    void LaunchTankShot(IntVec3 start, const GameUnitController& target);
    void LaunchArtillaryShot(IntVec3 start, const GameUnitController& target, int radius);
    // The Shoot operations fire only when the cadence allows, and tell the viewer.
    void ShootTurret(GameUnitController& target);
    void ShootRocket(IntVec3 start, const GameUnitController& target);
    /// The two weapons that a tower or helicopter can carry.
    void ShootTurretOrRocket(GameUnitController& target);
    /// The healing, repair and supply of a unit without a weapon.
    void DoSupportWork();
    bool IsOnBeat() const { return AI_Frame >= 0 && Remainder(AI_Frame, MyDbUnitData->ROF) == 0; }
    bool HasOutlivedLifeTime() const { return MyDbUnitData->LifeTime >= 0 && AI_Frame >= MyDbUnitData->LifeTime; }
    void AdvanceAlongX();

private:
    void TakeSide(const UnitSetup& setup);
    void EndExpiredBoost();
    void HealNearby(UnitType type);
    int BlockingReach() const;

    Battle* _battle = nullptr;
    UnitListener* MyUnitViewer = nullptr;
    const UnitList *_ourTeamUnits = nullptr, *_otherTeamUnits = nullptr;
    IntVec3 _position, _position10;
    IntVec3 _rocketLocalPos, _midLocalPos;
    float _scaledAttack = 0;
};
