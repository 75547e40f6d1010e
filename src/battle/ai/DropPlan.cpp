/*
 * Finds where the AI opponent's chosen card goes. CalcDropPos sorts by type: a lane unit gets a
 * random lane, a trap or tower a free slot, a bomb a point worked out from a target. For a bomb,
 * AimSupport or AimStrike names target and reach, and PlanBomb turns these into a scattered point.
 * The battle is only read, and the result is empty only when a building has no free slot.
 */
#include "battle/ai/DropPlan.h"

#include <algorithm>
#include <vector>

#include "battle/WorldPoint.h"
#include "engine/base/Random.h"

namespace {

/// A point, and how far towards the AI's castle from it the bomb should fall.
struct BombAim {
    Vec3 Target;
    float Reach;
};

// A trap with any other ability matches no visitor, so PlanBuilding falls back on any free slot
// for it.
bool WouldSpring(const UnitData& trap, UnitType visitor)
{
    if (trap.SpecAbility == SpecAbilType::SlfDstAll || trap.SpecAbility == SpecAbilType::Flame)
        return visitor == UnitType::Soldier || visitor == UnitType::Vehicle;
    return trap.SpecAbility == SpecAbilType::SlfDstVeh && visitor == UnitType::Vehicle;
}

std::optional<DropPlan> PlanBuilding(const Battle& battle, const UnitData& card)
{
    const std::vector<IntVec3> freeSlots = battle.FreeSlots(Team::Opponent, card.UnitType);
    if (freeSlots.empty())
        return std::nullopt;

    // A slot is listed once for each victim near it, so a crowded one is drawn more often.
    std::vector<IntVec3> goodSlots;
    if (card.UnitType == UnitType::Trap)
        for (const IntVec3 slot : freeSlots)
            for (const GameUnitController* unit : battle.PlayerMovingUnits)
                if (WouldSpring(card, unit->Type()) && IsNearerThan(unit->Position(), slot, card.Range))
                    goodSlots.push_back(slot);
    // With three victims near one slot and one near another, the first is drawn about three times
    // in four.
    return DropPlan{0, ToWorld(Random::Pick(goodSlots.empty() ? freeSlots : goodSlots))};
}

BombAim AimSupport(const Battle& battle)
{
    const UnitList& units = battle.OpponentMovingUnits;
    const GameUnitController* target = Random::Pick(units);
    // The first hurt unit in the list, not the worst hurt, replaces the random one.
    const auto hurt = std::ranges::find_if(units, [](const auto* unit) { return unit->HealthFraction() < 0.9f; });
    if (hurt != units.end())
        target = *hurt;
    // Negative, to lead the unit away from the AI's castle: a Speed10 of 20 gives -3.
    return {ToWorld(target->Position()), static_cast<float>(target->Speed10) * -0.15f};
}

BombAim AimStrike(const Battle& battle, Vec3 playerFront)
{
    // Its own defence comes first: with both castles nearly down, the bomb still goes to the
    // player's front.
    if (battle.OppCastle->HealthFraction() < 0.4f)
        return {playerFront, Random::Range(-20.0f, 20.0f)};
    if (battle.PlayerCastle->HealthFraction() < 0.3f)
        return {ToWorld(battle.PlayerCastle->MidPosition()), Random::Range(0.0f, 20.0f)};
    const GameUnitController* target = Random::Pick(battle.PlayerMovingUnits);
    return {ToWorld(target->Position()), static_cast<float>(target->Speed10) * Random::Range(0.1f, 0.15f)};
}

DropPlan PlanBomb(const Battle& battle, const UnitData& card, Vec3 playerFront)
{
    const AIType role = card.MyAIType;
    const bool supports = role == AIType::HP || role == AIType::HV || role == AIType::HAll || role == AIType::DmgBst;
    const BombAim aim = supports ? AimSupport(battle) : AimStrike(battle, playerFront);
    const float playerForward = battle.IsLeft(Team::Player) ? 1 : -1;
    // Turns the reach into a signed distance along x: a Reach of 20 becomes 20 to 30 when the
    // player is on the left, and -20 to -30 otherwise.
    const float lead = aim.Reach * playerForward * Random::Range(1.0f, 1.5f);
    return {0, aim.Target + Vec3(lead, 0, Random::Range(-10.0f, 10.0f))};
}

} // namespace

std::optional<DropPlan> CalcDropPos(const Battle& battle, const UnitData& dbUnit, Vec3 playerMostFrontUnitPos)
{
    if (IsLaneUnit(dbUnit.UnitType))
        return DropPlan{Random::Range(0, Battlefield::kLaneCount), {}};
    if (dbUnit.UnitType == UnitType::Trap || dbUnit.UnitType == UnitType::Tower)
        return PlanBuilding(battle, dbUnit);
    if (dbUnit.UnitType == UnitType::Bomb)
        return PlanBomb(battle, dbUnit, playerMostFrontUnitPos);
    return DropPlan{};
}
