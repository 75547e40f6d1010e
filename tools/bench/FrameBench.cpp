#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/Application.h"
#include "app/GameManager.h"
#include "bench/Armies.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"

namespace {

constexpr int kWarmUpFrames = 180;
/// Enough for the game to offer no tutorial.
constexpr int kVeteranExperience = 1000;

/// The whole game in the desert, with its display, looking at the middle of a fight between that many units.
class RunningBattle {
public:
    explicit RunningBattle(int unitCount)
    {
        Network::GoOffline();
        const sigc::slot<void()> makeVeteran = [] { Game::Client.xp = kVeteranExperience; };
        sigc::connection loaded = GameManager::ClientLoaded.connect(makeVeteran);
        while (Game::IsOnSplashScreen)
            Engine().Step();
        loaded.disconnect();
        // The home screen hides the battle camera as it arrives, so let it arrive first.
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            Engine().Step();

        Game::Opponent = Game::Client;
        Mission::OppKind = OperationKind::QuickBattle;
        Mission::OpponentId = "someone who drops nothing";
        Mission::IamHost = true;
        Scene::Load("Level 0");
        MissionManager::StartMission();
        MissionManager::BeginAction();
        SpreadArmies(Mission::Rules, unitCount);
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            Step();
        Engine().Draw();
    }
    ~RunningBattle() { Mission::ResetState(); }

    Runtime& Engine() { return _game.Engine(); }

    void Step()
    {
        MissionCamera& camera = *MissionManager::MissionCam;
        camera.Object().SetPosition(camera.Object().Position() * Vec3(0, 1, 1));
        camera.MoveCam(0);
        Engine().Step();
    }

private:
    HeadlessPlatform _platform;
    Application _game{_platform, {}};
};

/// All our own work for a frame: the rules, the viewers, planning the world's draws and building the interface's.
void Frame(benchmark::State& state)
{
    RunningBattle battle(static_cast<int>(state.range()));
    glEnable(GL_RASTERIZER_DISCARD);
    Interface interface;
    interface.Draw();

    int mostDraws = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        battle.Step();
        interface.Draw();
        mostDraws = std::max(mostDraws, Renderer::PrepareFrame().draws + interface.DrawCalls());
        // As a swap would; the driver otherwise piles up every frame's state.
        state.PauseTiming();
        Renderer::Finish();
        state.ResumeTiming();
    }
    state.counters["draws"] = mostDraws;
}

/// The same frame drawn to its last pixel. Run it alone for a true peak of memory.
void DrawnFrame(benchmark::State& state)
{
    RunningBattle battle(static_cast<int>(state.range()));
    for ([[maybe_unused]] const auto iteration : state) {
        battle.Step();
        battle.Engine().Draw();
        Renderer::Finish();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// A fixed number of frames, since the battle's time runs out.
BENCHMARK(Frame)->Arg(100)->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnFrame)->Arg(16)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
