// One simulated week of a whole game, in its first year and after up to two hundred years of history: a
// week's cost should follow what is in production, in theaters and working, not the length of the history.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "actions/MainSimulation.h"
#include "core/Helper.h"
#include "rules/ContestBankruptcy.h"
#include "simulation/GrossAttribution.h"
#include "simulation/GrossFactors.h"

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

// The week that turns the year (ageing, retiring, topping the talent pools up, the bailouts): each
// iteration plays the rest of a year untimed and times its last week.
void simulateYearTurnAtYear(benchmark::State& state) {
    static std::unique_ptr<BenchWorld> world;
    world = std::make_unique<BenchWorld>(static_cast<int>(state.range(0)) - 1);
    GameManager& gm = world->gm;
    for (auto _ : state) {
        state.PauseTiming();
        while (Helper::getWeek(gm.gameInfo.week + 1) != 1) MainSimulation::simulateWeek(gm);
        state.ResumeTiming();
        MainSimulation::simulateWeek(gm);
    }
    world.reset();
}

// The same week under the Contest rules, to hold against the Classic one above.
void simulateContestWeekAtYear(benchmark::State& state) {
    static std::unique_ptr<BenchWorld> world;
    world = std::make_unique<BenchWorld>(static_cast<int>(state.range(0)) - 1, FileManager::defaultDataPath(),
                                         Founding::Rules::Contest);
    for (auto _ : state) {
        MainSimulation::simulateWeek(world->gm);
        ContestBankruptcy::retirePlayer(world->gm);
    }
    state.counters["movies"] = static_cast<double>(world->gm.movieManager.allMovies.size());
    state.counters["people"] = static_cast<double>(world->gm.personManager.people.size());
    state.counters["closed"] = static_cast<double>(world->gm.contest.closures.size());
    world.reset();
}

// The share of a week spent explaining its grosses: each iteration simulates a week untimed, then times
// keeping the factors of every gross of that week and splitting it into its causes, as the weekly
// simulation does.
void explainWeekAtYear(benchmark::State& state) {
    static std::unique_ptr<BenchWorld> world;
    world = std::make_unique<BenchWorld>(static_cast<int>(state.range(0)) - 1);
    GameManager& gm = world->gm;
    struct Gross {
        const GrossBreakdown* exact;
        const GrossFactors* kept;
        const MarketWeek* market;
        const Movie* movie;
    };
    std::vector<Gross> week;
    for (auto _ : state) {
        state.PauseTiming();
        MainSimulation::simulateWeek(gm);
        week.clear();
        for (const std::string& id : gm.movieManager.activeMovies)
            if (const Movie* movie = gm.movieManager.getMovie(id);
                movie != nullptr && !movie->grossBreakdown.empty() && movie->grossBreakdown.back().week == gm.gameInfo.week - 1)
                week.push_back({&movie->grossBreakdown.back(), &movie->grossFactors.back(),
                                gm.movieManager.getMarketWeek(gm.gameInfo.week - 1), movie});
        state.ResumeTiming();
        for (const Gross& g : week) {
            const GrossFactors::Field star = GrossFactors::StarPower, franchise = GrossFactors::FranchisePopularity,
                                      review = GrossFactors::Review;
            const GrossFactors kept = GrossFactors::keep(*g.exact, g.kept->values[star], g.kept->values[franchise],
                                                         g.kept->values[review]);
            benchmark::DoNotOptimize(GrossAttribution::explain(
                kept.breakdown(*g.market, *g.movie, g.exact->gross, gm.movieManager.opensFranchise(*g.movie))));
        }
    }
    state.counters["grosses"] = static_cast<double>(week.size());
    world.reset();
}

}  // namespace

BENCHMARK(simulateWeekAtYear)->Arg(1)->Arg(50)->Arg(100)->Arg(200)->Iterations(96)->Unit(benchmark::kMillisecond);
BENCHMARK(simulateYearTurnAtYear)->Arg(1)->Arg(100)->Arg(200)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(simulateContestWeekAtYear)->Arg(1)->Arg(50)->Iterations(96)->Unit(benchmark::kMillisecond);
BENCHMARK(explainWeekAtYear)->Arg(1)->Arg(50)->Iterations(96)->Unit(benchmark::kMicrosecond);
