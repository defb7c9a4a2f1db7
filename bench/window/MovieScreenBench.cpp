// Opening a finished film's movie screen in the window (offscreen, the software renderer unless
// QT_QUICK_BACKEND says otherwise) on a year-10 seeded game. A benchmark's time is the longest frame of
// the opening, the figure held against the 16.7 ms frame budget; "frames" counts the frames from the
// tap until the screen has built all its sections, "total_ms" adds them up and "longest_cpu_ms" is the
// longest frame in the main thread's CPU time.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "WindowLaunch.h"
#include "ui/framework/Engine.h"
#include "ui/screens/MovieScreen.h"
#include "ui/screens/Screens.h"

namespace backlot {
namespace {

// The year-10 game in a shown window on the main game screen, with two of its longest-running films.
struct WindowWorld {
    QTemporaryDir dir;
    MemoryPreferences prefs;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> films;

    WindowWorld() {
        // Their help was shown on an earlier run.
        prefs.setString("MainGame", "true");
        prefs.setString("Movie", "true");
        engine = std::make_unique<Engine>(prefs, dir.path());
        registerScreens(engine->screenManager);
        Rand::seed(BENCH_SEED);
        engine->start();
        playBenchYears(engine->gameManager, 10);
        std::vector<const Movie*> run;
        for (const auto& [id, movie] : engine->gameManager.movieManager.allMovies)
            if (!movie->boxOffice.empty()) run.push_back(movie.get());
        std::sort(run.begin(), run.end(), [](const Movie* a, const Movie* b) {
            return a->boxOffice.size() != b->boxOffice.size() ? a->boxOffice.size() > b->boxOffice.size()
                                                              : a->movieID < b->movieID;
        });
        for (std::size_t i = 0; i < std::min<std::size_t>(2, run.size()); ++i) films.push_back(run[i]->movieID);
        if (!engine->loadWindow()) return;
        engine->window()->show();
        engine->screenManager.openScreen("Main Game");
        for (int i = 0; i < 10; ++i) frame();
    }
    bool ready() const { return engine->window() != nullptr && films.size() == 2; }

    // One frame as the game runs it: the engine's tick, the events it leaves, then the scene drawn.
    void frame() {
        engine->tick(Engine::FRAME_MS / 1000.0);
        QCoreApplication::processEvents();
        engine->window()->grabWindow();
    }

    // What the frames of one opening took, in milliseconds of the clock and of the main thread's CPU
    // (the latter barely moves with the machine's other load).
    struct Opening {
        double longest = 0;
        double longestCpu = 0;
        double total = 0;
        int frames = 0;
    };
    // Opens the movie screen on `film` as a tap in a frame would and runs the frames until it has built
    // every section.
    Opening open(const std::string& film) {
        auto& screen = *dynamic_cast<MovieScreen*>(engine->screenManager.getScreen("Movie"));
        Opening out;
        for (bool tap = true; tap || screen.builtSections() < MovieScreen::LATER_SECTIONS; tap = false) {
            QElapsedTimer spent;
            spent.start();
            const double cpu = threadCpuMs();
            if (tap) engine->screenManager.openScreen("Movie", film);
            frame();
            const double ms = static_cast<double>(spent.nsecsElapsed()) / 1e6;
            out.longest = std::max(out.longest, ms);
            out.longestCpu = std::max(out.longestCpu, threadCpuMs() - cpu);
            out.total += ms;
            ++out.frames;
        }
        return out;
    }
    static double threadCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    void leave() {
        engine->screenManager.openScreen("Main Game");
        for (int i = 0; i < 5; ++i) frame();
    }
};

std::unique_ptr<WindowWorld> shared;

// Times the iteration by its opening's longest frame and adds the opening to the counters.
void record(benchmark::State& state, const WindowWorld::Opening& opening) {
    state.SetIterationTime(opening.longest / 1000);
    for (const auto& [name, value] : {std::pair{"frames", static_cast<double>(opening.frames)},
                                      std::pair{"total_ms", opening.total}, std::pair{"longest_cpu_ms", opening.longestCpu}}) {
        benchmark::Counter& counter = state.counters[name];
        counter.flags = benchmark::Counter::kAvgIterations;
        counter.value += value;
    }
}

// The screen's view already built by an earlier visit: what each later film costs.
void BM_MovieScreenReopening(benchmark::State& state) {
    if (!shared) shared = std::make_unique<WindowWorld>();
    if (!shared->ready()) {
        state.SkipWithError("no window or no films");
        return;
    }
    shared->open(shared->films[1]);
    shared->leave();
    std::size_t next = 0;
    for (auto _ : state) {
        record(state, shared->open(shared->films[next++ % 2]));
        shared->leave();
    }
}
BENCHMARK(BM_MovieScreenReopening)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first visit of a session, which builds the screen's view too: a new game and window each time.
void BM_MovieScreenFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        WindowWorld world;
        if (!world.ready()) {
            state.SkipWithError("no window or no films");
            return;
        }
        record(state, world.open(world.films[0]));
    }
}
BENCHMARK(BM_MovieScreenFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace backlot

int main(int argc, char** argv) {
    using namespace backlot;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    windowbench::TimedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    backlot::shared.reset();  // the window goes while the application still exists
    return 0;
}
