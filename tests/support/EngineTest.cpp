/*
 * Gives a test a whole engine on a headless platform, in which time passes only as the test runs
 * frames, and a log whose lines it can search. Waiting for seconds and waiting for a condition
 * share one loop over the platform's clock.
 */
#include "support/EngineTest.h"

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/net/Network.h"
#include "engine/storage/DataFiles.h"

CapturedLog::CapturedLog()
{
    Log::Redirect([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
}

CapturedLog::~CapturedLog()
{
    // The sink holds this object's address, so it must go before the lines do.
    Log::Redirect({});
}

bool CapturedLog::Contains(std::string_view text) const
{
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

EngineTest::EngineTest(HeadlessPlatform::Clock clock)
    : platform({1386, 780}, clock), runtime(platform, platform.DataFolder())
{
    DataFiles::AddRoot(Paths::Installation() / "test-data");
    Random::Seed(1);
    Network::GoOffline();
}

SceneObject& EngineTest::Build(const std::string& yaml, SceneObject* parent)
{
    return Scene::Instantiate(DataFiles::Parse(yaml, "test"), parent);
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        runtime.Step();
}

void EngineTest::RunSeconds(float seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds)
{
    // The condition is asked again after the loop, so one that comes true in the last frame still
    // counts.
    for (const double end = platform.Now() + seconds; !done() && platform.Now() < end;)
        runtime.Step();
    return done();
}
