/*
 * Rates one card at a time against the forces both sides have on the field. WeightOf first turns
 * down what cannot be paid for or placed, then hands the card to the rule for its role. Weights
 * share one scale, so cards of different roles compete directly: 1.0 is a strong wish, 0.2 a
 * stopgap, and 0 or less keeps the card in the hand. The battle is held by reference and must
 * outlive the weigher.
 */
#include "battle/ai/CardWeigher.h"

#include <algorithm>

CardWeigher::CardWeigher(const Battle& battle)
    : _battle(battle), aiUnits(battle, Team::Opponent), playerUnits(battle, Team::Player)
{
}

std::optional<float> CardWeigher::WeightOf(const UnitData& card) const
{
    if (_battle.OpponentScore < static_cast<float>(card.CardCost))
        return kUnwanted;
    const bool needsSlot = card.UnitType == UnitType::Trap || card.UnitType == UnitType::Tower;
    // CalcDropPos finds no plan for a building without a slot, so such a card could win the search
    // and then not be played.
    if (needsSlot && _battle.FreeSlots(Team::Opponent, card.UnitType).empty())
        return kUnwanted;

    switch (card.MyAIType) {
    case AIType::APL:
    case AIType::APH:
    case AIType::APOnly:
        return CalcAntiPersonWeight(card);
    case AIType::AVL:
    case AIType::AVH:
    case AIType::AVOnly:
        return CalcAntiVehicleWeight(card);
    case AIType::HP:
    case AIType::HV:
    case AIType::HAll:
        return CalcHealingWeight(card);
    case AIType::Ecn:
        return CalcAmmoWeight();
    case AIType::AL:
    case AIType::AH:
        return CalcArtilleryWeight(card);
    case AIType::AAL:
    case AIType::AAH:
        return CalcAntiAircraftWeight(card);
    case AIType::HHL:
    case AIType::HHH:
        return CalcHelicopterWeight(card);
    case AIType::DmgBst:
        return CalcBoosterWeight(card);
    default:
        return std::nullopt;
    }
}

float CardWeigher::CalcAntiPersonWeight(const UnitData& card) const
{
    const AIType role = card.MyAIType;
    return CounterWeight(card, UnitType::Soldier, role == AIType::APL ? 0.5f : role == AIType::APH ? 1.0f : 0.7f);
}

float CardWeigher::CalcAntiVehicleWeight(const UnitData& card) const
{
    const AIType role = card.MyAIType;
    return CounterWeight(card, UnitType::Vehicle, role == AIType::AVL ? 0.5f : role == AIType::AVH ? 1.0f : 0.7f);
}

float CardWeigher::CounterWeight(const UnitData& card, UnitType prey, float whenPreyLeads) const
{
    // The tests run from special to general: a trap gets 0.15 whatever the player fields, and the
    // prey counts only for cards that pass the first three.
    if (card.UnitType == UnitType::Trap)
        return 0.15f;
    if (card.UnitType == UnitType::Bomb && playerUnits.IsMostNumerous(UnitType::Trap))
        return 0.1f;
    if (card.SpecAbility == SpecAbilType::SlfDstAll && aiUnits.LargestCount() == 0)
        return 0.7f;
    return playerUnits.IsMostNumerous(prey) ? whenPreyLeads : 0.2f;
}

/// Enough units of one kind, and not mostly traps, to be worth supporting.
bool CardWeigher::HasForceOf(int units) const
{
    // The largest single kind is measured, not the total: two soldiers and two vehicles are no
    // force of three.
    return aiUnits.LargestCount() >= units && !aiUnits.IsMostNumerous(UnitType::Trap);
}

float CardWeigher::CalcHealingWeight(const UnitData& card) const
{
    if (card.UnitType == UnitType::Bomb) {
        const auto isHurt = [](const GameUnitController* unit) { return unit->HealthFraction() < 0.8f; };
        return std::ranges::any_of(_battle.OpponentMovingUnits, isHurt) ? 0 : -0.3f;
    }
    if (!HasForceOf(3))
        return kUnwanted;

    const bool soldiersLead = aiUnits.IsMostNumerous(UnitType::Soldier);
    const bool vehiclesLead = aiUnits.IsMostNumerous(UnitType::Vehicle);
    if (card.MyAIType == AIType::HP)
        return aiUnits.CountOf(UnitType::Soldier) == 0 ? kUnwanted : soldiersLead ? 1.0f : 0.0f;
    // Should both kinds count as most numerous, soldiers come first: an HP card gets 1 and an HV
    // card 0.
    if (card.MyAIType == AIType::HV)
        return aiUnits.CountOf(UnitType::Vehicle) == 0 ? kUnwanted : vehiclesLead && !soldiersLead ? 1.0f : 0.0f;
    return soldiersLead || vehiclesLead || aiUnits.IsMostNumerous(UnitType::Tower) ? 0.5f : 0.0f;
}

float CardWeigher::CalcAmmoWeight() const
{
    return HasForceOf(2) ? 0.2f : kUnwanted;
}

float CardWeigher::CalcArtilleryWeight(const UnitData& card) const
{
    return card.MyAIType == AIType::AL ? 0.7f : 1.0f;
}

float CardWeigher::CalcAntiAircraftWeight(const UnitData& card) const
{
    if (playerUnits.CountOf(UnitType::Helicopter) == 0)
        return kUnwanted;
    // A few helicopters among more of something else are not worth an answer, since 0 is not
    // played either.
    if (!playerUnits.IsMostNumerous(UnitType::Helicopter))
        return 0;
    return card.MyAIType == AIType::AAL ? 0.7f : 1.0f;
}

float CardWeigher::CalcHelicopterWeight(const UnitData& card) const
{
    if (!playerUnits.IsMostNumerous(UnitType::Vehicle))
        return 0.3f;
    return card.MyAIType == AIType::HHL ? 0.7f : 1.0f;
}

float CardWeigher::CalcBoosterWeight(const UnitData& card) const
{
    if (card.UnitType != UnitType::Bomb)
        return 0;
    // Grows with the largest kind: 0.6 for three units, 1.0 for five, and 1.2 for six, above the
    // 1.0 at which the other rules stop.
    return HasForceOf(3) ? static_cast<float>(aiUnits.LargestCount()) * 0.2f : kUnwanted;
}
