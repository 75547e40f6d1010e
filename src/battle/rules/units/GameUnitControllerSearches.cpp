// How a unit finds its target and what stands in its way. Every tie goes to the earlier unit of a list.

#include <algorithm>

#include "battle/rules/Battle.h"
#include "battle/rules/units/GameUnitController.h"

namespace {

// Compared with <= where kUnitLaneReach is compared with <, so both accept whole gaps up to 29
// across the lane.
constexpr int kShieldLaneReach = 29;
constexpr int kUnitLaneReach = 30;

UnitType PreferredTarget(AIType role)
{
    switch (role) {
    case AIType::APL:
    case AIType::APH:
    case AIType::APOnly:
        return UnitType::Soldier;
    case AIType::AVL:
    case AIType::AVH:
    case AIType::AVOnly:
        return UnitType::Vehicle;
    case AIType::AAL:
    case AIType::AAH:
        return UnitType::Helicopter;
    default:
        return UnitType::All;
    }
}

} // namespace

// List order decides, not distance: the first eligible unit of the preferred type wins, else the
// first eligible unit of another type. An APL unit facing a vehicle and then a soldier, both in
// range, takes the soldier; without the soldier it takes the vehicle.
GameUnitController* GameUnitController::FindMovingUnit(UnitMedia media) const
{
    if (InPeace)
        return nullptr;
    const UnitType preferred = PreferredTarget(MyDbUnitData->MyAIType);
    GameUnitController* first = nullptr;
    for (GameUnitController* unit : OtherTeamUnits()) {
        if (unit->IsDead || !unit->IsActive || unit->InPeace || unit->MaxHealth == 0)
            continue;
        if (media != UnitMedia::GrAndAir && unit->MyDbUnitData->Media != media)
            continue;
        if (!IsNearerThan(_position, unit->_position, MyDbUnitData->Range))
            continue;
        if (preferred == UnitType::All || unit->Type() == preferred)
            return unit;
        if (!first)
            first = unit;
    }
    return first;
}

int GameUnitController::BlockingReach() const
{
    // Half the top speed is the floor, so a standing unit still looks ahead. With radius 10,
    // effect 2, MaxSpeed10 100 and Speed10 0 the reach is 10 + 2 * 50 / 10 = 20.
    return UnitSizeRadius + Model.SpeedEffectOnBlocking * std::max(Speed10, MaxSpeed10 / 2) / 10;
}

const IntVec3* GameUnitController::CheckBlockedByShield(int wayLine) const
{
    const int laneZ = _battle->Field().LaneZ(wayLine);
    const int reach = BlockingReach();
    // LTR01 puts the window on the advancing side: x to x + reach for 1, x - reach to x for 0.
    // Both ends are exclusive.
    const int front = _position.x + LTR01 * reach;
    const int back = _position.x + (LTR01 - 1) * reach;
    for (const IntVec3& shield : _battle->Field().Shields)
        if (Gap(laneZ, shield.z) <= kShieldLaneReach && back < shield.x && shield.x < front)
            return &shield;
    return nullptr;
}

GameUnitController* GameUnitController::CheckBlockedByUnit(int wayLine) const
{
    const int laneZ = _battle->Field().LaneZ(wayLine);
    const int reach = BlockingReach();
    const int length = 2 * UnitSizeRadius;
    // The window runs from reach ahead to one body length behind, and isInWindow widens its front
    // end by the other unit's radius. At x 100 with reach 20 and both radii 10, it spans 80 to 130
    // toward +x, and 70 to 120 the other way.
    const int front = _position.x + LTR01 * reach + (1 - LTR01) * length;
    const int back = _position.x - (1 - LTR01) * reach - LTR01 * length;
    // One body length along the actual heading, which catches a teammate in the way of a unit that
    // is turned across its lane.
    const IntVec3 ahead = _position + Forward100 * length / 100;

    const auto canBlock = [this](const GameUnitController& unit) {
        return unit.MyDbUnitData->Blockable && unit.MyDbUnitData->Media == MyDbUnitData->Media && !unit.IsHeldBack;
    };
    const auto isInWindow = [&](const GameUnitController& unit) {
        const int x = unit._position.x;
        return back + (LTR01 - 1) * unit.UnitSizeRadius < x && x < front + LTR01 * unit.UnitSizeRadius &&
               Gap(unit._position.z, laneZ) < kUnitLaneReach;
    };

    for (GameUnitController* unit : OurTeamUnits()) {
        // Strict, so a unit never blocks itself, and of two overlapping teammates only the rear
        // one is held up.
        const bool isInFront = LTR01 ? unit->_position.x > _position.x : unit->_position.x < _position.x;
        if (isInFront && (isInWindow(*unit) || IsNearerThan(ahead, unit->_position, unit->UnitSizeRadius)) &&
            !unit->IsCastle && canBlock(*unit))
            return unit;
    }
    // Enemies do not stop such a unit, so it can run right up to them.
    if (MyDbUnitData->SpecAbility == SpecAbilType::SlfDstAll)
        return nullptr;
    for (GameUnitController* unit : OtherTeamUnits())
        if (isInWindow(*unit) && canBlock(*unit))
            return unit;
    return nullptr;
}
