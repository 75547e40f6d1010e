/*
 * Fills a battle with a repeatable crowd for measuring: the fixed seed gives the same cards and
 * places each time. Units alternate between the teams, and their huge health keeps the load steady
 * while they fight.
 */
#include "bench/Armies.h"

#include <vector>

#include "battle/rules/Battle.h"
#include "core/database/CommonDB.h"
#include "engine/base/Random.h"

namespace {

constexpr int kEndlessHealth = 1'000'000'000;

/// Lane cards that neither blow themselves up nor bring squads, so that the number of units stays as it is.
std::vector<int> SteadyCards()
{
    using enum SpecAbilType;
    std::vector<int> cards;
    for (const UnitData& card : CommonDB::AllUnits) {
        const SpecAbilType ability = card.SpecAbility;
        if (IsLaneUnit(card.UnitType) && ability != SlfDstAll && ability != SlfDstVeh && ability != SpawnRifle &&
            ability != SpawnRocket)
            cards.push_back(card.UID);
    }
    return cards;
}

} // namespace

void SpreadArmies(Battle& battle, int unitCount)
{
    RandomSource random(1);
    const std::vector<int> cards = SteadyCards();
    for (int i = 0; i < unitCount; ++i) {
        const Team team = i % 2 == 0 ? Team::Player : Team::Opponent;
        // Dividing by 2 puts each pair of opponents in one lane: units 0 and 1 take lane 0, 2 and
        // 3 lane 1, 6 and 7 lane 0 again.
        const IntVec3 point{random.Range(20, 400) * (battle.IsLeft(team) ? -1 : 1), 0, battle.Field().LaneZ(i / 2 % 3)};
        // The remainder needs a loaded database with at least one steady card.
        battle.SpawnInMiddleOfBattle(cards[random.Next() % cards.size()], 2, team, point);
    }
    for (const Team team : {Team::Player, Team::Opponent})
        for (GameUnitController* unit : battle.UnitsOf(team))
            unit->Health = unit->MaxHealth = kEndlessHealth;
}
