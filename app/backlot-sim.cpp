// backlot-sim: the game without a window, for scripted runs, balance checks and soak tests.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Version.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/NewGame.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "core/WorldSeed.h"
#include "news/NewsItem.h"
#include "persistence/FileSystem.h"
#include "movies/MovieStage.h"
#include "movies/ProfitAndLoss.h"
#include "simulation/DefaultsGenerator.h"
#include "simulation/LoadedCauses.h"
#include "simulation/MainSimulation.h"
#include "simulation/SimulationRun.h"
#include "simulation/Verdict.h"
#include "studios/Studio.h"

namespace {

using namespace backlot;

constexpr int EXIT_LOAD_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;
constexpr std::string_view PREFERENCES_FILE = "preferences.txt";
constexpr std::string_view LOAD_ERROR = "There was an error loading this save: ";

// One process, one game: the data directory holds the saves and the simulator's preference store.
struct Session {
    explicit Session(const std::string& dataDir)
        : prefs((std::filesystem::path(dataDir) / PREFERENCES_FILE).string()), gm(prefs, dataDir) {
        gm.start();
    }
    FilePreferences prefs;
    GameManager gm;
};

// Without --seed a run is seeded from the system's entropy, so it still differs from run to run.
void seedRandom(const std::optional<std::uint64_t>& seed) {
    Rand::seed(seed ? *seed : WorldSeed::fresh());
}

// One JSON document on its own line. Saved texts are not always UTF-8 (a save edited by hand), so a
// bad byte is printed as U+FFFD instead of aborting the whole output.
void printJson(const nlohmann::ordered_json& json) {
    std::cout << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

// A seed is a plain decimal from 0 to 2^64 - 1: CLI11 alone would wrap a negative seed or one past the
// top into some other number instead of refusing it.
const CLI::Validator SEED_NUMBER(
    [](const std::string& text) -> std::string {
        if (WorldSeed::parse(text)) return {};
        return "The seed must be a whole number from 0 to " + std::to_string(UINT64_MAX);
    },
    "0 to 2^64-1");

bool ensureDirectory(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

struct NewOptions {
    std::string dataDir, save, studio;
    double cash = NewGame::STARTING_CASH_OPTIONS[NewGame::DEFAULT_CASH_INDEX];
    std::optional<std::uint64_t> seed;
    bool overwrite = false;
};

int runNew(const NewOptions& o) {
    if (!ensureDirectory(o.dataDir)) {
        std::cerr << "Cannot use the data directory " << o.dataDir << "\n";
        return EXIT_BAD_INPUT;
    }
    Session session(o.dataDir);
    GameManager& gm = session.gm;
    const std::string message = NewGame::checkNames(o.studio, o.save);
    if (!message.empty()) {
        std::cerr << message << "\n";
        return EXIT_BAD_INPUT;
    }
    if (!o.overwrite && NewGame::saveExists(gm, o.save)) {
        std::cerr << NewGame::OVERWRITE_WARNING << " (add --overwrite)\n";
        return EXIT_BAD_INPUT;
    }
    seedRandom(o.seed);
    StudioLogo logo;
    logo.setName(o.studio);
    if (!NewGame::createGame(gm, logo, o.cash, o.save)) {
        std::cerr << NewGame::CREATE_ERROR << "\n";
        if (!gm.saveManager.saveError().empty()) std::cerr << gm.saveManager.saveError() << "\n";
        return EXIT_LOAD_FAILED;
    }
    std::cout << fmt::format("Created {} ({}, {}) in week {}\n", o.save, gm.gameInfo.studio->getName(gm),
                             Helper::formatMoney(o.cash), gm.gameInfo.week);
    return 0;
}

struct RunOptions {
    std::string dataDir, save;
    int weeks = 1;
    std::optional<std::uint64_t> seed;
    bool autoplay = false;
    bool json = false;
    bool news = false;
};

// Every studio's standing, for balance checks over long runs.
nlohmann::ordered_json studioTable(GameManager& gm) {
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const auto& [id, studio] : gm.studioManager.studios) {
        table.push_back({{"id", id},
                         {"name", studio->getName(gm)},
                         {"player", MainSimulation::isPlayerStudio(gm, id)},
                         {"cash", studio->cash},
                         {"prestige", studio->prestige},
                         {"movies", studio->movies.size()},
                         {"releases", studio->getReleases(gm)}});
    }
    return table;
}

nlohmann::ordered_json newsObject(const NewsItem& item) {
    return {{"week", item.week},       {"kind", NewsItem::kindLabel(item.kind)}, {"text", item.text},
            {"mine", item.mine},       {"movie", item.movieID},                  {"person", item.personID},
            {"studio", item.studioID}, {"awardShow", item.awardShow}};
}

int runWeeks(const RunOptions& o) {
    Session session(o.dataDir);
    GameManager& gm = session.gm;
    gm.gameInfo.autoplay = o.autoplay;
    nlohmann::ordered_json news = nlohmann::ordered_json::array();
    gm.news.feed.listener = [&o, &news](const NewsItem& item) {
        if (o.news) std::cout << item.line() << "\n";
        if (o.json) news.push_back(newsObject(item));
    };
    seedRandom(o.seed);
    const std::optional<SimulationRun::Recap> recap = SimulationRun::loadAndSimulate(gm, o.save, o.weeks);
    if (!recap) {
        std::cerr << LOAD_ERROR << gm.saveManager.errorStr << "\n";
        return EXIT_LOAD_FAILED;
    }
    const SimulationRun::Recap& r = *recap;
    if (o.json) {
        nlohmann::ordered_json json = {
            {"save", gm.gameInfo.saveName},
            {"week", r.week},
            {"year", Helper::getYear(r.week)},
            {"weekOfYear", Helper::getWeek(r.week)},
            {"weeksSimulated", r.weeks},
            {"nominations", r.nominations},
            {"wins", r.wins},
            {"bestPicture", r.bestPicture},
            {"boxOffice", r.boxOffice},
            {"cash", r.cash},
            {"prestige", r.prestige},
            {"prestigePoints", r.prestigePoints},
            {"autoSaved", r.autoSaved},
            {"studios", studioTable(gm)},
            {"news", std::move(news)},
        };
        printJson(json);
    } else {
        std::cout << fmt::format("Year {}, week {} ({} weeks simulated)\n", Helper::getYear(r.week),
                                 Helper::getWeek(r.week), r.weeks)
                  << fmt::format("Award nominations: {}, wins: {}{}\n", r.nominations, r.wins,
                                 r.bestPicture ? " (best picture)" : "")
                  << fmt::format("Box office share: {}\n", Helper::formatMoney(r.boxOffice))
                  << fmt::format("Cash: {}\n", Helper::formatMoney(r.cash))
                  << fmt::format("Prestige level: {}\n", r.prestige)
                  << (r.autoSaved ? "Auto-saved.\n" : "The auto-save failed.\n");
    }
    if (!r.autoSaved) std::cerr << "The auto-save failed: " << gm.saveManager.saveError() << "\n";
    return r.autoSaved ? 0 : EXIT_LOAD_FAILED;
}

int runList(const std::string& dataDir, bool json) {
    Session session(dataDir);
    GameManager& gm = session.gm;
    if (const std::string unreadable = gm.fileManager.readError(); !unreadable.empty()) {
        std::cerr << unreadable << "\n";
        return EXIT_LOAD_FAILED;
    }
    gm.saveManager.getSaves();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Save& save : gm.saveManager.saves) {
        std::string folder = save.saveName;
        if (save.autoSave) folder = SaveManager::autoSaveName(folder);
        if (save.quickSave) folder = SaveManager::quickSaveName(folder);
        if (json) {
            list.push_back({{"folder", folder},
                            {"saveName", save.saveName},
                            {"autoSave", save.autoSave},
                            {"quickSave", save.quickSave},
                            {"timestamp", save.timestamp},
                            {"week", save.week},
                            {"year", Helper::getYear(save.week)},
                            {"studio", save.studio.getName(gm)},
                            {"cash", save.studio.cash},
                            {"size", save.saveSize}});
        } else {
            std::cout << fmt::format("{:<28} year {:>3} week {:>2}  {:<28} {:>12}  {}\n", folder,
                                     Helper::getYear(save.week), Helper::getWeek(save.week), save.studio.getName(gm),
                                     Helper::formatMoney(save.studio.cash), save.saveSize);
        }
    }
    if (json) printJson(list);
    return 0;
}

struct MoviesOptions {
    std::string dataDir, save, studio;
    bool json = false;
};

// One movie's result and the causes of each of its weekly grosses.
nlohmann::ordered_json movieEntry(GameManager& gm, const Movie& movie) {
    const ProfitAndLoss pl = ProfitAndLoss::of(gm, movie);
    nlohmann::ordered_json weeks = nlohmann::ordered_json::array();
    for (const GrossCauses& week : LoadedCauses::of(gm.movieManager, movie)) {
        nlohmann::ordered_json causes = nlohmann::ordered_json::object();
        for (std::size_t k = 0; k < GrossCauses::COUNT; ++k)
            causes[std::string(GrossCauses::KEYS[k])] = GrossCauses::money(week.amounts[k]);
        weeks.push_back({{"week", week.week}, {"gross", GrossCauses::money(week.total())}, {"causes", std::move(causes)}});
    }
    return {{"id", movie.movieID},
            {"name", movie.getName()},
            {"studio", movie.studioID},
            {"stage", MovieStage::LABELS[static_cast<std::size_t>(movie.stage)]},
            {"budget", pl.budget},
            {"marketing", pl.marketing},
            {"cost", pl.cost()},
            {"boxOffice", movie.totalBoxOffice()},
            {"studioShare", Helper::round3(pl.studioShare)},
            {"net", Helper::round3(pl.net)},
            {"verdict", Verdict::of(gm, movie)},
            {"weeks", std::move(weeks)}};
}

// Every released movie of the save (or of one studio): its profit and loss, verdict and weekly causes.
int runMovies(const MoviesOptions& o) {
    Session session(o.dataDir);
    GameManager& gm = session.gm;
    if (!gm.saveManager.loadSave(o.save)) {
        std::cerr << LOAD_ERROR << gm.saveManager.errorStr << "\n";
        return EXIT_LOAD_FAILED;
    }
    if (!o.studio.empty() && gm.studioManager.getStudio(o.studio) == nullptr) {
        std::cerr << "No studio " << o.studio << " in this save\n";
        return EXIT_BAD_INPUT;
    }
    std::vector<const Movie*> movies;
    for (const auto& [id, movie] : gm.movieManager.allMovies)
        if (!movie->boxOffice.empty() && (o.studio.empty() || movie->studioID == o.studio)) movies.push_back(movie.get());
    if (o.json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Movie* movie : movies) list.push_back(movieEntry(gm, *movie));
        const nlohmann::ordered_json json = {{"week", gm.gameInfo.week}, {"movies", std::move(list)}};
        std::cout << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return 0;
    }
    std::cout << fmt::format("{:<30} {:<8} {:<9} {:>10} {:>10} {:>10}  {}\n", "Movie", "Studio", "Stage", "Cost",
                             "Share", "Net", "Verdict");
    for (const Movie* movie : movies) {
        const ProfitAndLoss pl = ProfitAndLoss::of(gm, *movie);
        std::cout << fmt::format("{:<30.30} {:<8.8} {:<9} {:>10} {:>10} {:>10}  {}\n", movie->getName(), movie->studioID,
                                 MovieStage::LABELS[static_cast<std::size_t>(movie->stage)],
                                 Helper::formatMoney(pl.cost()), Helper::formatMoney(pl.studioShare),
                                 Helper::formatMoney(pl.net), Verdict::of(gm, *movie));
    }
    return 0;
}

// The five files as DefaultManager reads them, each headed by a comment line (skipped by the reader).
// Each is written whole to a temporary, flushed to disk and renamed over the old one, so a failure
// leaves the old file as it was. Gives the reason of the first failure, or nothing.
std::string writeDefaults(const DefaultsGenerator::Files& files, const std::string& directory, std::uint64_t seed) {
    const std::string header =
        fmt::format("# Generated by `backlot-sim gen-defaults --seed {}`; edit the generator, not this file.", seed);
    const std::array<std::pair<std::string_view, const std::vector<std::string>*>, 5> outputs = {{
        {"movies.txt", &files.movies},
        {"studios.txt", &files.studios},
        {"people.txt", &files.people},
        {"awards.txt", &files.awards},
        {"franchises.txt", &files.franchises},
    }};
    if (!ensureDirectory(directory)) return "Cannot create the folder " + directory;
    FileSystem& disk = FileSystem::posix();
    for (const auto& [name, lines] : outputs) {
        std::string text = header + '\n';
        for (const std::string& line : *lines) (text += line) += '\n';
        const std::string target = (std::filesystem::path(directory) / name).string();
        const std::string temp = target + ".tmp";
        if (!disk.writeFile(temp, text) || !disk.rename(temp, target)) {
            const std::string reason = "Cannot write " + target + ": " + std::strerror(errno);
            disk.remove(temp);
            return reason;
        }
    }
    if (!disk.syncDirectory(directory)) return "Cannot write " + directory + ": " + std::strerror(errno);
    return {};
}

int runGenerate(const std::string& outDir, std::uint64_t seed) {
    MemoryPreferences prefs;
    GameManager gm(prefs, std::filesystem::temp_directory_path().string());
    gm.start();
    const DefaultsGenerator generator(seed);
    const DefaultsGenerator::Files files = generator.generate(gm);
    if (const std::string failure = writeDefaults(files, outDir, seed); !failure.empty()) {
        std::cerr << failure << "\n";
        return EXIT_LOAD_FAILED;
    }
    std::cout << fmt::format("{} studios, {} movies, {} people, {} award results, {} franchises\n",
                             files.studios.size(), files.movies.size(), files.people.size(), files.awards.size(),
                             files.franchises.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Backlot headless simulator: runs the studio game without a window."};
    app.set_version_flag("--version", fmt::format("backlot-sim {} (save format {})", BACKLOT_VERSION, GameManager::VERSION));
    app.require_subcommand(1);

    NewOptions newOptions;
    CLI::App* newCommand = app.add_subcommand("new", "Found a new studio and save the new game");
    newCommand->add_option("--data-dir", newOptions.dataDir, "Folder of the saves")->required();
    newCommand->add_option("--save", newOptions.save, "Save name (letters and digits)")->required();
    newCommand->add_option("--studio", newOptions.studio, "Studio name")->required();
    newCommand->add_option("--cash", newOptions.cash, "Starting cash in millions")
        ->check(CLI::IsMember(std::vector<double>(NewGame::STARTING_CASH_OPTIONS.begin(),
                                                  NewGame::STARTING_CASH_OPTIONS.end())));
    newCommand->add_option("--seed", newOptions.seed, "Random seed")->check(SEED_NUMBER);
    newCommand->add_flag("--overwrite", newOptions.overwrite, "Replace an existing save of that name");

    RunOptions runOptions;
    CLI::App* runCommand = app.add_subcommand("run", "Load a save, simulate weeks, auto-save and print the recap");
    runCommand->add_option("--data-dir", runOptions.dataDir, "Folder of the saves")->required()->check(CLI::ExistingDirectory);
    runCommand->add_option("--save", runOptions.save, "Save folder name without SAVE_ (suffix included)")->required();
    runCommand->add_option("--weeks", runOptions.weeks, "Weeks to simulate")->required()->check(CLI::Range(1, 100000));
    runCommand->add_option("--seed", runOptions.seed, "Random seed")->check(SEED_NUMBER);
    runCommand->add_flag("--autoplay", runOptions.autoplay, "Let the rival rules run the player's studio too");
    runCommand->add_flag("--json", runOptions.json, "Print the recap as one JSON object, with every news item of the run");
    runCommand->add_flag("--news", runOptions.news, "Print each item of the trade news as it happens");

    std::string listDir;
    bool listJson = false;
    CLI::App* listCommand = app.add_subcommand("list", "List the saves, newest first");
    listCommand->add_option("--data-dir", listDir, "Folder of the saves")->required()->check(CLI::ExistingDirectory);
    listCommand->add_flag("--json", listJson, "Print the list as JSON");

    MoviesOptions moviesOptions;
    CLI::App* moviesCommand = app.add_subcommand("movies", "Load a save and explain the results of its released movies");
    moviesCommand->add_option("--data-dir", moviesOptions.dataDir, "Folder of the saves")->required()->check(CLI::ExistingDirectory);
    moviesCommand->add_option("--save", moviesOptions.save, "Save folder name without SAVE_ (suffix included)")->required();
    moviesCommand->add_option("--studio", moviesOptions.studio, "Only this studio's movies (its ID)");
    moviesCommand->add_flag("--json", moviesOptions.json, "Print one JSON object");

    std::string genDir;
    std::uint64_t genSeed = 1;
    CLI::App* genCommand = app.add_subcommand("gen-defaults", "Generate the default data of a new game");
    genCommand->add_option("--out", genDir, "Folder to write the five default data files into")->required();
    genCommand->add_option("--seed", genSeed, "Random seed")->capture_default_str()->check(SEED_NUMBER);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : EXIT_BAD_INPUT;
    }
    TimeManager::pinFromEnvironment();
    try {
        if (*newCommand) return runNew(newOptions);
        if (*runCommand) return runWeeks(runOptions);
        if (*listCommand) return runList(listDir, listJson);
        if (*moviesCommand) return runMovies(moviesOptions);
        return runGenerate(genDir, genSeed);
    } catch (const std::bad_alloc&) {
        // Every file is read within its bound, but a long run can still outgrow a small memory limit.
        std::cerr << "backlot-sim: out of memory\n";
        return 1;
    }
}
