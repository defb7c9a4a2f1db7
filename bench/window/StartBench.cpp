// The window's start and first openings, offscreen (the software renderer unless QT_QUICK_BACKEND says
// otherwise), each round a new game window as a player's launch makes it:
// - BM_StartToMainMenu: from the end of the launch view's specified wait to the first frame of a main menu
//   that takes taps, against a bare Qt Quick window started as a program of its own to its first frame in
//   the same round ("bare_ms", "ratio"); bench/launch.sh times both as whole programs.
// - BM_MainScreenAfterLoad/YEARS: Continue on the main menu loads a game of YEARS years; the time is the
//   main thread's work from the tick that opens the main screen to its first frame on screen, and
//   "longest_ms" the longest stretch of work until the screen has settled (against the 16.7 ms budget).
// - BM_FirstOpening/SCREEN: the first opening of other screens over the year-10 game, measured the same way.
// Run with --benchmark_repetitions=N for min, median and max over N rounds.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "WindowLaunch.h"
#include "ui/screens/MainMenuScreen.h"

namespace backlot {
namespace {

using windowbench::Launch;
using windowbench::Opening;

double smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double largest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

template <typename Bench>
Bench* withRange(Bench* bench) {
    return bench->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", smallest)->ComputeStatistics("max", largest);
}

void setCounter(benchmark::State& state, const char* name, double value) {
    benchmark::Counter& counter = state.counters[name];
    counter.flags = benchmark::Counter::kAvgIterations;
    counter.value += value;
}

// The bare Qt Quick window of bench/BareWindow.cpp started as its own program, from its start until it
// has quit on its first frame: what Qt itself costs to bring a window up.
double bareWindowMs() {
    QElapsedTimer clock;
    clock.start();
    QProcess bare;
    bare.start(QStringLiteral(BACKLOT_BARE_WINDOW), QStringList());
    if (!bare.waitForFinished(20000) || bare.exitStatus() != QProcess::NormalExit || bare.exitCode() != 0) return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void BM_StartToMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        const double bare = bareWindowMs();
        QTemporaryDir dir;
        MemoryPreferences prefs;
        Launch launch(prefs, dir.path());
        if (bare < 0 || !launch.ready()) {
            state.SkipWithError("the window did not start");
            return;
        }
        const double afterWait = launch.menuMs - LoadingScreen::DELAY * 1000;
        state.SetIterationTime(afterWait / 1000);
        setCounter(state, "bare_ms", bare);
        setCounter(state, "ratio", afterWait / bare);
    }
}
BENCHMARK(BM_StartToMainMenu)->Apply([](auto* b) { withRange(b)->Iterations(1); });

// A data folder holding one save, "Bench", of a seeded game of `years` years; made once per length.
QString savedGame(int years) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[years];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        BenchWorld world(years, dir->path().toStdString());
        world.gm.gameInfo.setSaveName("Bench");
        if (!world.gm.saveManager.saveFile()) std::abort();
    }
    return dir->path();
}

// A launched window over the saved game of `years` years, on its main menu.
struct SavedWindow {
    MemoryPreferences prefs;
    std::unique_ptr<Launch> launch;

    explicit SavedWindow(int years) {
        // The help of the screens opened here was shown on an earlier run.
        for (const char* screen : {"MainGame", "Current", "News", "Schedule", "Trends"})
            prefs.setString(screen, "true");
        launch = std::make_unique<Launch>(prefs, savedGame(years));
    }
    Engine& engine() { return *launch->engine; }
    bool ready() const { return launch->ready(); }

    // Continue on the main menu, until the main screen has settled.
    Opening continueGame() {
        Engine& e = engine();
        auto* menu = dynamic_cast<MainMenuScreen*>(e.screenManager.getScreen("Main Menu"));
        return windowbench::measureOpening(
            e, [menu] { menu->continueGame(); },
            [&e] { return e.screenManager.getCurrentScreen() == "Main Game" && e.popupManager.GetPopup() == nullptr; });
    }
};

void recordOpening(benchmark::State& state, const Opening& opening) {
    state.SetIterationTime(opening.firstFrame / 1000);
    setCounter(state, "longest_ms", opening.longest);
}

void BM_MainScreenAfterLoad(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    savedGame(years);
    for (auto _ : state) {
        SavedWindow window(years);
        const Opening opening = window.ready() ? window.continueGame() : Opening{-1, -1};
        if (opening.firstFrame < 0) {
            state.SkipWithError("the saved game did not open");
            return;
        }
        recordOpening(state, opening);
    }
}
BENCHMARK(BM_MainScreenAfterLoad)->Arg(10)->Arg(50)->Apply([](auto* b) { withRange(b)->Iterations(1); });

// Screens the main screen opens without a value, by the index of their name here.
constexpr std::array<const char*, 6> SCREENS{"Current Movies", "News", "Studio Stats", "Movie Schedule", "Studios",
                                             "Genre Trends"};

void BM_FirstOpening(benchmark::State& state) {
    const std::string screen = SCREENS.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(screen);
    for (auto _ : state) {
        SavedWindow window(10);
        if (!window.ready() || window.continueGame().firstFrame < 0) {
            state.SkipWithError("the saved game did not open");
            return;
        }
        Engine& e = window.engine();
        const Opening opening = windowbench::measureOpening(
            e, [&e, &screen] { e.screenManager.openScreen(screen); },
            [&e, &screen] { return e.screenManager.getCurrentScreen() == screen; });
        if (opening.firstFrame < 0) {
            state.SkipWithError("the screen did not open");
            return;
        }
        recordOpening(state, opening);
    }
}
BENCHMARK(BM_FirstOpening)->DenseRange(0, SCREENS.size() - 1)->Apply([](auto* b) { withRange(b)->Iterations(1); });

}  // namespace
}  // namespace backlot
