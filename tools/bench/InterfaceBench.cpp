/*
 * Measures what the interface costs on the CPU when many labelled bars move in every frame. The
 * bars are built once from one parsed description; the timed loop then only moves, arranges and
 * draws them, and reports allocations and draw calls beside the time.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/Runtime.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFiles.h"
#include "engine/ui/Interface.h"

namespace {

constexpr const char* kHealthBar = R"(
Sprite: {sprite: unit-bar, size: [58, 12]}
ProgressBar: {value: 0.7}
children:
  - {name: fill, Sprite: {sprite: unit-fill, stretch: 2}}
  - {at: [0, 14], Label: {text: "1350", fontSize: 17}}
)";

/// Arranges and draws that many moving health bars with their labels, without rasterising them.
void HealthLabels(benchmark::State& state)
{
    HeadlessPlatform platform;
    const Runtime runtime(platform, platform.DataFolder());
    SceneObject& canvas = Scene::Instantiate(DataFiles::Parse("Canvas: {}", "bench"));
    const DataNode bar = DataFiles::Parse(kHealthBar, "bench");
    for (int i = 0; i < state.range(0); ++i)
        Scene::Instantiate(bar, &canvas);

    platform.BeginDrawing();
    glEnable(GL_RASTERIZER_DISCARD);
    Interface interface;
    // The first draw happens outside the loop, so that its one-time work is not measured.
    interface.Draw();

    float travelled = 0;
    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] const auto iteration : state) {
        // The distance runs on from bar to bar and wraps at 600, so 595 is followed by 2. With 100
        // bars a frame adds 700, which leaves each bar 100 away from its last place, wrapping
        // included, and none stands still.
        for (SceneObject* child : canvas.Children())
            child->SetLocalPosition({travelled = Repeat(travelled + 7, 600), 0, 0});
        interface.Arrange();
        interface.Draw();
    }
    state.counters["allocs"] = {static_cast<double>(AllocationCount() - allocationsBefore),
                                benchmark::Counter::kAvgIterations};
    state.counters["draws"] = interface.DrawCalls();
}

BENCHMARK(HealthLabels)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
