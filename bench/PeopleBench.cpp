/*
 * Times filling the talent pools and looking people up in them. Both benchmarks set up a game in
 * memory and seed Rand with a fixed number before creating anyone, so runs draw from a repeatable
 * random sequence.
 */
#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;

// A new game's talent pools: 1750 actors, 350 directors and 350 writers generated from nothing.
static void BM_PoolTopUp2450(benchmark::State& state) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    gm.nameManager.initialize();
    gm.personManager.initialize();
    Rand::seed(1);
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied off the clock, so each timed pass builds the pools from nothing. Rand is not
        // reseeded, so later passes continue its sequence.
        gm.personManager.clearPeople();
        state.ResumeTiming();
        gm.personManager.createActorPool();
        gm.personManager.createDirectorPool();
        gm.personManager.createWriterPool();
        benchmark::DoNotOptimize(gm.personManager.people.size());
    }
    state.SetItemsProcessed(state.iterations() * 2450);
}
BENCHMARK(BM_PoolTopUp2450)->Unit(benchmark::kMillisecond);

// Look-ups by identifier across all three professions.
static void BM_GetPerson(benchmark::State& state) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    gm.nameManager.initialize();
    gm.personManager.initialize();
    Rand::seed(2);
    gm.personManager.createActorPool();
    gm.personManager.createDirectorPool();
    gm.personManager.createWriterPool();
    // Copied to a vector for cheap indexing, so the loop times little besides getPerson.
    std::vector<std::string> ids(gm.personManager.people.begin(), gm.personManager.people.end());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gm.personManager.getPerson(ids[i]));
        // Wraps after the last identifier, 2 to 0 with three of them; the list must not be empty.
        i = (i + 1) % ids.size();
    }
}
BENCHMARK(BM_GetPerson);
