#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/BattleListener.h"
#include "battle/rules/BattleSetup.h"
#include "battle/rules/BonusCrates.h"
#include "battle/rules/Enumerations.h"
#include "battle/rules/Missile.h"
#include "battle/rules/field/Battlefield.h"
#include "battle/rules/units/CastleController.h"
#include "battle/rules/units/GameUnitController.h"

/// One battle on the rules alone. It owns the units, projectiles and crates, and steps them in the one order that both
/// devices of a match share.
class Battle {
public:
    Battle() = default;
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    /// Starts a new battle with its two castles. It waits until InAction is set.
    void Reset(const Battlefield& field, const BattleSetup& setup);
    /// Leaves an empty field, without castles.
    void Clear();
    void SetListener(BattleListener* listener) { _listener = listener; }

    /// One fixed step. When the rules end the battle in it, InAction is cleared and the reason is returned.
    std::optional<Mission_ENDREASON> Step();
    /// One step's income of an opponent that is played on this device.
    void PayOpponentIncome(float difficulty);
    /// True in the last minute.
    bool IsIncomeDoubled() const;

    /// Null, and nothing happens, for a castle and for an unknown card or lane: a drop may come from another device.
    GameUnitController* SpawnMovingUnit(int unitUid, int startFrame, Team myTeam, int wayLine, IntVec3 dropPos,
                                        bool spawnInMiddleOfBattle = false);
    GameUnitController* SpawnInMiddleOfBattle(int unitUid, int frameDelay, Team myTeam, IntVec3 myPos);
    /// Spawns the player's card to start after the database's delay, and charges for it only when it is taken.
    GameUnitController* DropPlayerCard(int unitUid, int wayLine, IntVec3 dropPos);
    GameUnitController* DropOpponentCard(int unitUid, int wayLine, IntVec3 dropPos);
    void Launch(Missile::Kind kind, int attack, Team victims, IntVec3 start, IntVec3 target, int radius = -1);
    void Reward(Team team, const Earning& earning);

    const Battlefield& Field() const { return _field; }
    bool IsLeft(Team team) const { return (team == Team::Player) == _setup.IamHost; }
    const FieldSide& SideOf(Team team) const { return IsLeft(team) ? _field.Left : _field.Right; }
    const UnitList& UnitsOf(Team team) const { return team == Team::Player ? PlayerMovingUnits : OpponentMovingUnits; }
    CastleController& CastleOf(Team team) const { return team == Team::Player ? *PlayerCastle : *OppCastle; }
    /// The slots on which the team has no unit of this type, Trap or Tower.
    std::vector<IntVec3> FreeSlots(Team team, UnitType type) const;
    /// The sum of CardPower over the team's units but its castle.
    float PowerOf(Team team) const;

    const std::vector<Missile>& Missiles() const { return _missiles; }
    /// Null once the projectile is gone.
    const Missile* FindMissile(int id) const;
    BonusCrates& Crates() { return _crates; }
    BattleListener& Listener() const;

    /// A hash of every unit's and projectile's integer state, left side first: equal on both devices at each step.
    std::uint64_t StateDigest() const;

    bool InAction = false;
    int TotFrames = 0;
    int MaxFrames = 0;
    int WaitFrames = 0; ///< steps still to be skipped, while the other device catches up
    int BonusFrames = 600;

    // Drop resource, in hundredths of a displayed point.
    int MissionScore = 0;
    float OpponentScore = 0;
    int MissionAddScore = 0;

    int DroppedCardsCount = 0, OpponentDroppedCardsCount = 0;
    int PlayerMultiKillTimer = 0, PlayerMultiKillNo = 0;
    int MultiKillMoney = 0;

    CastleController *PlayerCastle = nullptr, *OppCastle = nullptr;
    /// In the order of their start steps, castle first. Bombs are in neither.
    UnitList PlayerMovingUnits, OpponentMovingUnits;

private:
    Team LeftTeam() const { return _setup.IamHost ? Team::Player : Team::Opponent; }
    UnitList& ListOf(Team team) { return team == Team::Player ? PlayerMovingUnits : OpponentMovingUnits; }
    UnitList& BombsOf(Team team) { return IsLeft(team) ? _leftBombs : _rightBombs; }

    UnitSetup SetupFor(int unitUid, Team team, IntVec3 position);
    CastleController* CreateCastle(Team team);
    void Enlist(const std::shared_ptr<GameUnitController>& unit);

    std::optional<Mission_ENDREASON> StepManager();
    int Income() const;
    void RunDownMultiKill();
    Mission_ENDREASON JudgeOnTime() const;
    void AdmitStartingUnits();
    void StepUnits(Team team);
    void CountKill(const GameUnitController& unit);
    void StepMissiles();

    Battlefield _field;
    BattleSetup _setup;
    BattleListener* _listener = nullptr;
    /// The dead are kept too, so that no pointer to a unit dangles while the battle lasts.
    std::vector<std::shared_ptr<GameUnitController>> _units;
    UnitList _leftBombs, _rightBombs;
    std::vector<Missile> _missiles;
    int _lastMissileId = 0;
    BonusCrates _crates{*this};
};
