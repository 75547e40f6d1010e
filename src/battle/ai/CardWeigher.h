#pragma once

#include <optional>

#include "battle/ai/ForceSurvey.h"
#include "battle/rules/Battle.h"
#include "core/database/UnitData.h"

/// How much the AI opponent wants to play a card, given what stands on the field. Only weights above 0 are played.
class CardWeigher {
public:
    static constexpr float kUnwanted = -1;

    explicit CardWeigher(const Battle& battle);

    /// Nothing for a card without a known role.
    std::optional<float> WeightOf(const UnitData& card) const;
    const ForceSurvey& PlayerForce() const { return playerUnits; }

private:
    float CalcAntiPersonWeight(const UnitData& card) const;
    float CalcAntiVehicleWeight(const UnitData& card) const;
    float CalcHealingWeight(const UnitData& card) const;
    float CalcAmmoWeight() const;
    float CalcArtilleryWeight(const UnitData& card) const;
    float CalcAntiAircraftWeight(const UnitData& card) const;
    float CalcHelicopterWeight(const UnitData& card) const;
    float CalcBoosterWeight(const UnitData& card) const;

    float CounterWeight(const UnitData& card, UnitType prey, float whenPreyLeads) const;
    bool HasForceOf(int units) const;

    const Battle& _battle;
    ForceSurvey aiUnits, playerUnits;
};
