// The main screen's simulate command on a fresh game: a year of weeks, then the auto-save, as the
// command's two background jobs run them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actions/FoundStudio.h"
#include "actions/MainSimulation.h"
#include "actions/SaveGame.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;

namespace {

// A data folder of its own, removed at the end.
struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "backlot-bench-simulate-command";
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

void simulateCommandOnAFreshGame(benchmark::State& state) {
    const int weeks = static_cast<int>(state.range(0));
    TempFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        MemoryPreferences prefs;
        auto gm = std::make_unique<GameManager>(prefs, folder.path.string());
        Rand::seed(7);
        gm->initialize();
        if (!FoundStudio::now(*gm, StudioLogo("Bench", 0, 0, 0, 0, 0, 0, 0, 0, 0), 75, "Bench")) {
            state.SkipWithError("the game could not be created");
            break;
        }
        state.ResumeTiming();
        gm->gameInfo.clearWeeklySim();
        for (int i = 0; i < weeks; ++i) MainSimulation::simulateWeek(*gm);
        const bool saved = SaveGame::now(*gm, SaveGame::Kind::Auto);
        benchmark::DoNotOptimize(saved);
        state.PauseTiming();
        gm.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(simulateCommandOnAFreshGame)->Arg(1)->Arg(48)->Iterations(5)->Unit(benchmark::kMillisecond);
