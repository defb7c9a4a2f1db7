// The trade news' share of a week after fifty years of history: the recorder's weekly pass over the
// box office and the end of the week, with the yearly ranking of the notable people once in 48 weeks,
// against the simulated week itself.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchWorld.h"
#include "actions/MainSimulation.h"
#include "news/Notability.h"

using namespace backlot;

namespace {

void newsOfAWeekAtYear50(benchmark::State& state) {
    static std::unique_ptr<BenchWorld> world;
    world = std::make_unique<BenchWorld>(49);
    GameManager& gm = world->gm;
    double weekSeconds = 0, newsSeconds = 0;
    int week = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        MainSimulation::simulateWeek(gm);
        weekSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Back into the week just simulated, where its grosses are this week's.
        gm.gameInfo.week -= 1;
        state.ResumeTiming();
        const auto newsStart = std::chrono::steady_clock::now();
        gm.news.boxOffice();
        if (week++ % 48 == 0) {
            Notability marks;
            marks.takeMarks(gm);
            benchmark::DoNotOptimize(marks);
        }
        gm.news.endWeek();
        newsSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - newsStart).count();
        state.PauseTiming();
        gm.gameInfo.week += 1;
        state.ResumeTiming();
    }
    state.counters["shareOfWeek"] = newsSeconds / weekSeconds;
    state.counters["feedItems"] = static_cast<double>(gm.news.feed.all().size());
    state.counters["newsFileBytes"] = static_cast<double>(gm.news.text().size());
    world.reset();
}

// What the news screen does on every page turn over a full two-year feed: list the rivals' items.
void newsPageOfTwoYears(benchmark::State& state) {
    static std::unique_ptr<BenchWorld> world;
    world = std::make_unique<BenchWorld>(2);
    const NewsFeed& feed = world->gm.news.feed;
    for (auto _ : state) benchmark::DoNotOptimize(feed.newestFirst(NewsFeed::Filter::Rivals));
    state.counters["feedItems"] = static_cast<double>(feed.all().size());
    world.reset();
}

}  // namespace

BENCHMARK(newsOfAWeekAtYear50)->Iterations(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(newsPageOfTwoYears)->Unit(benchmark::kMicrosecond);
