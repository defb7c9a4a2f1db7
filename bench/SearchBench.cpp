#include <benchmark/benchmark.h>

#include "SearchWorld.h"
#include "core/Preferences.h"
#include "people/Search.h"

using namespace backlot;

namespace {

std::vector<Search::SearchPerson> searchEveryone(GameManager& gm, bool free, int sortType) {
    return Search::searchPeople(gm, "", true, true, true, true, true, true, true, free, true, true, true, true, true,
                                true, true, true, true, 0, 100, 0, 1000, sortType, true);
}

}  // namespace

// The heaviest query of the game: every filter open over 10,000 people (2,450 of them active), each
// with a career of several scored jobs on 10,000 movies.
static void BM_SearchPeopleEveryFilterOpen(benchmark::State& state) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    buildSearchWorld(gm, 10000, 2450, 10000);
    const bool free = state.range(0) != 0;
    const int sortType = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(searchEveryone(gm, free, sortType));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SearchPeopleEveryFilterOpen)
    ->ArgNames({"free", "sort"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 3})
    ->Unit(benchmark::kMillisecond);

// What a rival studio asks for every hire: free, active actors of any overall up to a cost, best first.
static void BM_SearchPeopleFreeActiveActors(benchmark::State& state) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    buildSearchWorld(gm, 10000, 2450, 10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Search::searchPeople(gm, "", true, true, true, false, false, true, false, true, true,
                                                      true, true, true, true, true, true, true, true, 0, 100, 0, 20,
                                                      1, false));
}
BENCHMARK(BM_SearchPeopleFreeActiveActors)->Unit(benchmark::kMillisecond);
