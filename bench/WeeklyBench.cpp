// One simulated week of a whole game, in its first year and after fifty years of history.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <utility>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "simulation/MainSimulation.h"

using namespace backlot;

namespace {

// Full talent pools, the fifteen rivals, the two pools and the player, seeded; then `years` years of play.
struct WeeklyWorld {
    explicit WeeklyWorld(int years) : gm(prefs) {
        Rand::seed(48);
        gm.initialize();
        gm.personManager.createActorPool();
        gm.personManager.createDirectorPool();
        gm.personManager.createWriterPool();
        static constexpr std::array<std::pair<const char*, double>, 18> STUDIOS = {{
            {"Brg4gI", 3000}, {"uaU7gB", 2000}, {"QJbnzX", 1500}, {"waFrwn", 1200}, {"uspMz8", 800},
            {"zVmTTO", 600},  {"bzIXNB", 600},  {"IEKfku", 550},  {"w0GSIz", 500},  {"TlmAcy", 350},
            {"TvqecO", 300},  {"J3vw2u", 275},  {"vwXSiZ", 250},  {"GlvnLd", 200},  {"sC5CWd", 275},
            {"SPEC", 200},    {"FEST", 200},    {"PLAYER", 100},
        }};
        for (const auto& [id, cash] : STUDIOS) {
            Studio studio;
            studio.setID(id);
            studio.setCash(cash);
            gm.studioManager.addStudio(studio);
        }
        gm.gameInfo.setStudio(gm.studioManager.getStudio("PLAYER"));
        gm.gameInfo.setWeek(48);
        for (int week = 0; week < years * 48; ++week) MainSimulation::simulateWeek(gm);
    }

    MemoryPreferences prefs;
    GameManager gm;
};

// Each iteration is one more week of the same game; 96 iterations cover two years with their year turns.
void simulateWeekAtYear(benchmark::State& state) {
    static std::unique_ptr<WeeklyWorld> world;
    world = std::make_unique<WeeklyWorld>(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) MainSimulation::simulateWeek(world->gm);
    state.counters["movies"] = static_cast<double>(world->gm.movieManager.allMovies.size());
    state.counters["people"] = static_cast<double>(world->gm.personManager.people.size());
    world.reset();
}

}  // namespace

BENCHMARK(simulateWeekAtYear)->Arg(1)->Arg(50)->Iterations(96)->Unit(benchmark::kMillisecond);
