// One simulated week of a whole game, in its first year and after fifty years of history.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWorld.h"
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

}  // namespace

BENCHMARK(simulateWeekAtYear)->Arg(1)->Arg(50)->Iterations(96)->Unit(benchmark::kMillisecond);
