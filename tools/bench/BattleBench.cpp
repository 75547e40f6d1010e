#include "bench/Allocations.h"
#include "core/database/CommonDB.h"
#include "engine/storage/DataFiles.h"
#include "skirmish/Skirmish.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWarmUpSteps = 100;
constexpr int kStepsPerBattle = 1000;
constexpr int kEndlessHealth = 1'000'000'000;

Battlefield LoadField()
{
    CommonDB::LoadInfo(DataFiles::ReadText("database.txt"));
    return Battlefield::Parse(DataFiles::ReadText(Battlefield::kFileName));
}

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

/// Two armies that cannot die, spread over their halves and already fighting.
void Deploy(Battle& battle, const Battlefield& field, int unitCount)
{
    battle.Reset(field, EvenSetup(1, true));
    battle.InAction = true;
    RandomSource random(1);
    const std::vector<int> cards = SteadyCards();
    for (int i = 0; i < unitCount; ++i) {
        const Team team = i % 2 == 0 ? Team::Player : Team::Opponent;
        const IntVec3 point{random.Range(20, 400) * (battle.IsLeft(team) ? -1 : 1), 0, field.LaneZ(i / 2 % 3)};
        battle.SpawnInMiddleOfBattle(cards[random.Next() % cards.size()], 2, team, point);
    }
    for (const Team team : {Team::Player, Team::Opponent})
        for (GameUnitController* unit : battle.UnitsOf(team))
            unit->Health = unit->MaxHealth = kEndlessHealth;
    for (int step = 0; step < kWarmUpSteps; ++step)
        battle.Step();
}

void OneStep(benchmark::State& state)
{
    const Battlefield field = LoadField();
    Battle battle;
    std::int64_t allocations = 0;
    while (state.KeepRunningBatch(kStepsPerBattle)) {
        state.PauseTiming();
        Deploy(battle, field, static_cast<int>(state.range()));
        state.ResumeTiming();

        const std::int64_t before = AllocationCount();
        for (int step = 0; step < kStepsPerBattle; ++step)
            battle.Step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocs"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

void WholeBattle(benchmark::State& state)
{
    const Battlefield field = LoadField();
    std::uint64_t seed = 0;
    double steps = 0;
    for (auto _ : state) {
        Skirmish skirmish(field, ++seed);
        while (skirmish.Advance()) {
        }
        steps += skirmish.Rules().TotFrames;
    }
    state.counters["steps"] = {steps, benchmark::Counter::kAvgIterations};
}

} // namespace

BENCHMARK(OneStep)->Name("Step")->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeBattle)->Name("Battle")->Unit(benchmark::kMillisecond);
