#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"

namespace {

/// The core as it stands after launch, with its preferences in a folder of their own.
class LaunchedCore {
public:
    LaunchedCore()
    {
        Preferences::Open(_platform.DataFolder());
        Game::LoadSettings();
        GameDic::Init();
        CommonDB::LoadInfo(database);
    }

    ~LaunchedCore()
    {
        Preferences::Close();
        Game::Reset();
    }

    const std::string database = DataFiles::ReadText("database.txt");

private:
    HeadlessPlatform _platform{{1386, 780}, HeadlessPlatform::Clock::Virtual};
};

void DatabaseLoad(benchmark::State& state)
{
    const LaunchedCore core;
    for (auto _ : state)
        benchmark::DoNotOptimize(CommonDB::LoadInfo(core.database));
}
BENCHMARK(DatabaseLoad)->Unit(benchmark::kMillisecond);

/// All that the main thread does to save a player who owns every card; the disk is written by another thread.
void ProfileSave(benchmark::State& state)
{
    const LaunchedCore core;
    GameClient player;
    for (const UnitData& card : CommonDB::AllUnits) {
        player.units_data[card.UID].Level = Consts::MaxCardLevel;
        player.units_data[card.UID].Parts = 250;
    }
    for (auto _ : state) {
        player.SaveToPrefs();
        Preferences::Commit();
    }
}
BENCHMARK(ProfileSave)->Unit(benchmark::kMillisecond);

} // namespace
