// One rival hiring decision (a people search over the whole registry, ranked) in a game some decades in.

#include <benchmark/benchmark.h>

#include "SearchWorld.h"
#include "actions/StudioSimulator.h"
#include "core/Preferences.h"

using namespace backlot;

namespace {

struct HiringWorld {
    HiringWorld() : gm(prefs) {
        buildSearchWorld(gm, 6000, 2450, 800);
        Studio* studio = gm.studioManager.getStudio("STUDIO");
        Franchise* franchise = gm.franchiseManager.createFranchise("Bench");
        movie = gm.movieManager.createScript("Bench", *studio, MovieType::Type::Action, MovieGenre::Genre::Action,
                                             MovieRating::Rating::PG13, MovieRuntime::Runtime::Medium,
                                             MovieArc::Arc::Icarus, *franchise,
                                             {Cast::Role::Lead, Cast::Role::Lead, Cast::Role::Supporting});
        movie->setTargetBudget(60);
        movie->updateStage(MovieStage::Stage::Casting);
        const auto& director = *gm.personManager.directors.begin()->second;
        movie->director = Contract(director.personID, 1, 0);
    }

    MemoryPreferences prefs;
    GameManager gm;
    Movie* movie = nullptr;
};

// Each iteration hires the first lead and lets them go again, so every search sees the same world.
void rivalHiresAnActor(benchmark::State& state) {
    HiringWorld world;
    Studio& studio = *world.gm.studioManager.getStudio("STUDIO");
    for (auto _ : state) {
        studio.setCash(1000);
        StudioSimulator::hireActor(world.gm, *world.movie, Cast::Role::Lead, 0);
        const auto& hired = world.movie->cast.front().contract;
        if (!hired) {
            state.SkipWithError("nobody was hired");
            break;
        }
        world.movie->removeCast(world.gm, hired->personID);
    }
}

// The same for a writer, from the smaller writer pool.
void rivalHiresAWriter(benchmark::State& state) {
    HiringWorld world;
    world.movie->updateStage(MovieStage::Stage::Script);
    Studio& studio = *world.gm.studioManager.getStudio("STUDIO");
    for (auto _ : state) {
        studio.setCash(1000);
        StudioSimulator::hireWriter(world.gm, *world.movie);
        if (!world.movie->writer) {
            state.SkipWithError("nobody was hired");
            break;
        }
        world.movie->removeWriter(world.gm, world.movie->writer->personID);
    }
}

}  // namespace

BENCHMARK(rivalHiresAnActor)->Unit(benchmark::kMillisecond);
BENCHMARK(rivalHiresAWriter)->Unit(benchmark::kMillisecond);
