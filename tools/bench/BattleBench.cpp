/*
 * Measures the battle rules without any display, once as single steps of a fight of fixed size and
 * once as whole skirmishes. Both load the card database and the field before timing starts.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "bench/Armies.h"
#include "core/database/CommonDB.h"
#include "engine/storage/DataFiles.h"
#include "skirmish/Skirmish.h"

namespace {

constexpr int kWarmUpSteps = 100;
constexpr int kStepsPerBattle = 1000;

Battlefield LoadField()
{
    CommonDB::LoadInfo(DataFiles::ReadText("database.txt"));
    return Battlefield::Parse(DataFiles::ReadText(Battlefield::kFileName));
}

/// Two armies that are already fighting.
void Deploy(Battle& battle, const Battlefield& field, int unitCount)
{
    battle.Reset(field, EvenSetup(1, true));
    battle.InAction = true;
    SpreadArmies(battle, unitCount);
    // The armies need time to meet; measured from the first step, much of the work would be
    // marching.
    for (int step = 0; step < kWarmUpSteps; ++step)
        battle.Step();
}

void OneStep(benchmark::State& state)
{
    const Battlefield field = LoadField();
    Battle battle;
    std::int64_t allocations = 0;
    // Each pass counts as 1000 iterations, so the time and the allocations reported are for one
    // step, not for one battle.
    while (state.KeepRunningBatch(kStepsPerBattle)) {
        // Deploying is kept out of the time here, and out of the allocations by reading the
        // counter only after it.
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
        // Seeds run 1, 2, 3 and so on, so the battles differ from each other but recur in the next
        // run.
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
