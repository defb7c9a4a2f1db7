// Saving and loading a game fifty years in, next to writing the same bytes through the same durable
// file path and to reading those files back and splitting them into lines.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "BenchWorld.h"
#include "actions/SaveGame.h"
#include "core/CustomThread.h"
#include "persistence/GrossCausesFile.h"
#include "persistence/SaveWriter.h"

using namespace backlot;
namespace fs = std::filesystem;

namespace {

// The year-50 game, built once for all the benchmarks below in a data directory of its own.
BenchWorld& year50() {
    static const fs::path data = [] {
        std::string pattern = (fs::temp_directory_path() / "backlot-savebench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    static const std::unique_ptr<BenchWorld> world = [] {
        auto built = std::make_unique<BenchWorld>(49, data.string());
        built->gm.gameInfo.setSaveName("Bench");
        if (!built->gm.saveManager.saveFile()) std::abort();
        std::atexit([] { fs::remove_all(data); });
        return built;
    }();
    return *world;
}

void counters(benchmark::State& state, GameManager& gm) {
    const std::uint64_t bytes = gm.fileManager.getSaveSize("SAVE_Bench");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["saveMB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["causesMB"] = static_cast<double>(GrossCausesFile::text(gm).size()) / (1024.0 * 1024.0);
    // Each file of the save folder on its own, in kilobytes, named by the file (gameInfo.vrel → gameInfoKB).
    for (const std::string& file : gm.fileManager.directoryFiles("SAVE_Bench")) {
        std::error_code ec;
        const auto size = fs::file_size(fs::path(gm.fileManager.dataPath()) / file, ec);
        if (ec) continue;
        const std::string name = fs::path(file).stem().string();
        state.counters[name + "KB"] = static_cast<double>(size) / 1024.0;
    }
    state.counters["movies"] = static_cast<double>(gm.movieManager.allMovies.size());
    state.counters["people"] = static_cast<double>(gm.personManager.people.size());
}

void saveGame(benchmark::State& state) {
    GameManager& gm = year50().gm;
    for (auto _ : state)
        if (!gm.saveManager.saveFile()) state.SkipWithError("save failed");
    counters(state, gm);
}

// The files the last save wrote, read back and written again through the same save (the same
// transaction, the same flushes): only the file system's share of a save.
void writeSameBytes(benchmark::State& state) {
    GameManager& gm = year50().gm;
    if (!gm.saveManager.saveFile()) state.SkipWithError("save failed");
    std::string info, body;
    std::vector<std::pair<std::string, std::string>> side;
    for (const std::string& file : gm.fileManager.directoryFiles("SAVE_Bench")) {
        const std::string name = fs::path(file).filename().string();
        std::string text;
        if (!gm.fileManager.readText(file, false, text, SaveManager::MAX_SIDE_FILE_BYTES * 4)) state.SkipWithError(file.c_str());
        if (name == SaveManager::GAME_INFO_FILE)
            info = std::move(text);
        else if (name == SaveManager::SAVE_FILE)
            body = std::move(text);
        else
            side.emplace_back(name, std::move(text));
    }
    std::vector<std::pair<std::string_view, FileText>> beside;
    for (const auto& [name, text] : side) beside.emplace_back(name, text);
    for (auto _ : state)
        if (!gm.saveManager.writeSave("Bench", info, body, beside)) state.SkipWithError("write failed");
    state.counters["files"] = static_cast<double>(side.size() + 2);
    counters(state, gm);
}

// Only the text of save.vrel, built in memory: the save's own share beside the file system's.
void buildSaveText(benchmark::State& state) {
    GameManager& gm = year50().gm;
    for (auto _ : state) benchmark::DoNotOptimize(gm.saveManager.getSaveText());
    counters(state, gm);
}

// Only the text of the causes' file, which a save builds beside the pieces of save.vrel.
void buildCausesText(benchmark::State& state) {
    GameManager& gm = year50().gm;
    for (auto _ : state) benchmark::DoNotOptimize(GrossCausesFile::text(gm));
    counters(state, gm);
}

// Only reading the causes' text back into the loaded game, all of it on one thread: a load parses the
// text and finds its movies on a thread beside the registries, and only hands the factors over itself.
void readCausesText(benchmark::State& state) {
    GameManager& gm = year50().gm;
    const std::string causes = GrossCausesFile::text(gm);
    for (auto _ : state)
        if (!GrossCausesFile::read(gm, causes)) state.SkipWithError("read failed");
    counters(state, gm);
}

// The news file's share of a save and of a load.
void buildNewsText(benchmark::State& state) {
    GameManager& gm = year50().gm;
    for (auto _ : state) benchmark::DoNotOptimize(gm.news.text());
    counters(state, gm);
}

void readNewsText(benchmark::State& state) {
    GameManager& gm = year50().gm;
    const std::string news = gm.news.text();
    for (auto _ : state)
        if (!gm.news.load(news)) state.SkipWithError("read failed");
    counters(state, gm);
}

// The weekly auto-save as the main game screen runs it: a background job, polled once a frame by the
// main loop until its result is delivered. The time is how long the player waits; "startMs" is the
// longest the main loop itself spent starting or polling the job.
void autoSaveJob(benchmark::State& state) {
    GameManager& gm = year50().gm;
    double longestStep = 0;
    for (auto _ : state) {
        bool delivered = false;
        auto timed = [&longestStep](auto&& step) {
            const auto start = std::chrono::steady_clock::now();
            step();
            longestStep = std::max(longestStep, std::chrono::duration<double, std::milli>(
                                                    std::chrono::steady_clock::now() - start).count());
        };
        timed([&] {
            gm.threadManager.addThread(std::make_unique<CustomThread>([&gm] { return SaveGame::now(gm, SaveGame::Kind::Auto); },
                                                                      [&](bool result) {
                                                                          if (!result) state.SkipWithError("save failed");
                                                                          delivered = true;
                                                                      }));
        });
        while (!delivered) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            timed([&] { gm.threadManager.update(); });
        }
    }
    state.counters["startMs"] = longestStep;
    counters(state, gm);
}

void loadGame(benchmark::State& state) {
    GameManager& gm = year50().gm;
    for (auto _ : state)
        if (!gm.saveManager.loadSave("Bench")) state.SkipWithError(gm.saveManager.errorStr.c_str());
    counters(state, gm);
}

// The same load with the previous game already let go of, untimed: a load from the menu of a freshly
// started game, where there is nothing to free first.
void loadGameIntoEmpty(benchmark::State& state) {
    GameManager& gm = year50().gm;
    for (auto _ : state) {
        state.PauseTiming();
        gm.saveManager.clear();
        state.ResumeTiming();
        if (!gm.saveManager.loadSave("Bench")) state.SkipWithError(gm.saveManager.errorStr.c_str());
    }
    counters(state, gm);
}

// Reading both files and splitting them into lines: only the file system's share of a load.
void readAndSplit(benchmark::State& state) {
    GameManager& gm = year50().gm;
    for (auto _ : state) {
        auto info = gm.fileManager.loadFile("SAVE_Bench/gameInfo.vrel", false);
        auto body = gm.fileManager.loadFile("SAVE_Bench/save.vrel", false);
        benchmark::DoNotOptimize(info.data());
        benchmark::DoNotOptimize(body.data());
    }
    counters(state, gm);
}

}  // namespace

BENCHMARK(writeSameBytes)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(saveGame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(buildSaveText)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(buildCausesText)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(readCausesText)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(buildNewsText)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(readNewsText)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(autoSaveJob)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(readAndSplit)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(loadGame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(loadGameIntoEmpty)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
