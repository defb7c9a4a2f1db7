// Starting a new game, and what a long-running game costs to hold in memory and on disk.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "actions/FoundStudio.h"
#include "actions/MainSimulation.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;

namespace {

std::filesystem::path scratchDirectory(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("backlot-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

StudioLogo playerLogo() {
    StudioLogo logo;
    logo.setName("Bench");
    return logo;
}

// The work behind the start button minus the first save: default data, full pools, the player's studio
// and the rivals' first scripts.
void newGame(benchmark::State& state) {
    MemoryPreferences prefs;
    const auto dir = scratchDirectory("new");
    GameManager gm(prefs, dir.string());
    gm.start();
    gm.defaultManager.initializeDefaults();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Rand::seed(seed++);
        benchmark::DoNotOptimize(FoundStudio::build(gm, playerLogo(), 75, "Bench"));
    }
    state.counters["people"] = static_cast<double>(gm.personManager.people.size());
    std::filesystem::remove_all(dir);
}

// The first save of a new game, as the start button writes it.
void newGameSave(benchmark::State& state) {
    MemoryPreferences prefs;
    const auto dir = scratchDirectory("save");
    GameManager gm(prefs, dir.string());
    gm.start();
    Rand::seed(1);
    FoundStudio::now(gm, playerLogo(), 75, "Bench");
    for (auto _ : state) benchmark::DoNotOptimize(gm.saveManager.saveFile());
    state.counters["saveBytes"] = static_cast<double>(gm.fileManager.getSaveSize("SAVE_Bench"));
    std::filesystem::remove_all(dir);
}

// Plays a new game with autoplay for BACKLOT_BENCH_YEARS years (default 10; 50 for the year-50
// figures), then times one save and reports the process's peak resident memory and the save's size.
void heldGame(benchmark::State& state) {
    const char* env = std::getenv("BACKLOT_BENCH_YEARS");
    const int years = env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : 10;
    MemoryPreferences prefs;
    const auto dir = scratchDirectory("held");
    GameManager gm(prefs, dir.string());
    gm.start();
    gm.gameInfo.autoplay = true;
    Rand::seed(1);
    FoundStudio::now(gm, playerLogo(), 75, "Held");
    for (int week = 0; week < years * 48; ++week) MainSimulation::simulateWeek(gm);
    for (auto _ : state) benchmark::DoNotOptimize(gm.saveManager.saveFile());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["years"] = years;
    state.counters["peakRSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["saveMB"] = static_cast<double>(gm.fileManager.getSaveSize("SAVE_Held")) / (1024.0 * 1024.0);
    state.counters["movies"] = static_cast<double>(gm.movieManager.allMovies.size());
    state.counters["people"] = static_cast<double>(gm.personManager.people.size());
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(newGame)->Unit(benchmark::kMillisecond);
BENCHMARK(newGameSave)->Unit(benchmark::kMillisecond);
BENCHMARK(heldGame)->Iterations(3)->Unit(benchmark::kMillisecond);
