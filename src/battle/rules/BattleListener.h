#pragma once

#include <memory>

#include "battle/rules/BonusCrate.h"
#include "battle/rules/Missile.h"
#include "battle/rules/math/IntVec3.h"
#include "battle/rules/units/GameUnitController.h"

/// Drop resource won on the field, and where.
struct Earning {
    enum class Kind { Kill, Supply, Crate };

    int Amount = 0;
    IntVec3 Point;
    Kind MyKind = Kind::Kill;
};

/// What a battle tells the stage. The battle runs the same with nobody listening.
class BattleListener {
public:
    virtual ~BattleListener() = default;

    /// A unit, castle or bomb is set up and in its list. A viewer that keeps the pointer may outlive the battle.
    virtual void OnUnitCreated(const std::shared_ptr<GameUnitController>& /*unit*/) {}
    virtual void OnOpponentDrop(int /*unitUid*/) {}

    virtual void OnMissileLaunched(const Missile& /*missile*/) {}
    virtual void OnMissileExploded(const Missile& /*missile*/, const Missile::Impact& /*impact*/) {}

    virtual void OnCrateDropped(const BonusCrate& /*crate*/) {}
    virtual void OnCrateGathered(const BonusCrate& /*crate*/) {}

    /// The player has removed `kills` units, two or more, in quick succession.
    virtual void OnMultiKill(int /*kills*/) {}
    /// True when a score star now carries the amount and will add it on arrival; otherwise the battle adds it at once.
    virtual bool CarryToPlayer(const Earning& /*earning*/) { return false; }
};
