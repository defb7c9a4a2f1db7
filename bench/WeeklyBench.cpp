// One simulated week of a whole game, in its first year and after fifty years of history.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "simulation/GrossAttribution.h"
#include "simulation/MainSimulation.h"

using namespace backlot;

namespace {

// Each iteration is one more week of the same game; 96 iterations cover two years with their year turns.
void simulateWeekAtYear(benchmark::State& state) {
    static std::unique_ptr<BenchWorld> world;
    world = std::make_unique<BenchWorld>(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) MainSimulation::simulateWeek(world->gm);
    state.counters["movies"] = static_cast<double>(world->gm.movieManager.allMovies.size());
    state.counters["people"] = static_cast<double>(world->gm.personManager.people.size());
    world.reset();
}

// The share of a week spent explaining its grosses: each iteration simulates a week untimed, then times
// splitting every gross of that week into its causes, as the weekly simulation does.
void explainWeekAtYear(benchmark::State& state) {
    static std::unique_ptr<BenchWorld> world;
    world = std::make_unique<BenchWorld>(static_cast<int>(state.range(0)) - 1);
    GameManager& gm = world->gm;
    std::vector<const GrossBreakdown*> week;
    for (auto _ : state) {
        state.PauseTiming();
        MainSimulation::simulateWeek(gm);
        week.clear();
        for (const std::string& id : gm.movieManager.activeMovies)
            if (const Movie* movie = gm.movieManager.getMovie(id);
                movie != nullptr && !movie->grossBreakdown.empty() && movie->grossBreakdown.back().week == gm.gameInfo.week - 1)
                week.push_back(&movie->grossBreakdown.back());
        state.ResumeTiming();
        for (const GrossBreakdown* b : week) benchmark::DoNotOptimize(GrossAttribution::explain(*b));
    }
    state.counters["grosses"] = static_cast<double>(week.size());
    world.reset();
}

}  // namespace

BENCHMARK(simulateWeekAtYear)->Arg(1)->Arg(50)->Iterations(96)->Unit(benchmark::kMillisecond);
BENCHMARK(explainWeekAtYear)->Arg(1)->Arg(50)->Iterations(96)->Unit(benchmark::kMicrosecond);
