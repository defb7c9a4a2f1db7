// backlot-sim: the game without a window, for scripted runs, balance checks and soak tests.
#include <algorithm>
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

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Version.h"
#include "actions/Balance.h"
#include "actions/DefaultsGenerator.h"
#include "actions/FoundStudio.h"
#include "actions/Retire.h"
#include "actions/SaveGame.h"
#include "actions/SimulationRun.h"
#include "career/CareerFigures.h"
#include "career/CareerScore.h"
#include "career/Milestone.h"
#include "core/Founding.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "core/WorldSeed.h"
#include "movies/Movie.h"
#include "movies/MovieStage.h"
#include "movies/ProfitAndLoss.h"
#include "news/NewsItem.h"
#include "persistence/FileSystem.h"
#include "rules/RuleSet.h"
#include "simulation/AwardInfo.h"
#include "simulation/LoadedCauses.h"
#include "simulation/Verdict.h"
#include "studios/Studio.h"

namespace {

using namespace backlot;

// Covers more than a failed load: a studio that could not be created, an auto-save or save that
// failed, default files that could not be written and a balance world that failed all end with
// this code.
constexpr int EXIT_LOAD_FAILED = 1;
// Means the request itself was refused: a command line that does not parse, a save or studio name
// that fails its check, an existing save without --overwrite, an unknown studio, or a retirement
// that is not allowed.
constexpr int EXIT_BAD_INPUT = 2;
// Joined to the data directory, so runs on different data directories do not share preferences.
constexpr std::string_view PREFERENCES_FILE = "preferences.txt";
constexpr std::string_view LOAD_ERROR = "There was an error loading this save: ";

// One process, one game: the data directory holds the saves and the simulator's preference store.
struct Session {
    // The game is started as part of construction, so a subcommand that holds a Session can use gm
    // at once. The data directory should exist by then: runNew creates it first, and the other
    // users have it checked by the command line parser.
    explicit Session(const std::string& dataDir)
        : prefs((std::filesystem::path(dataDir) / PREFERENCES_FILE).string()), gm(prefs, dataDir) {
        gm.start();
    }
    // Must stay declared before gm. Members are built in declaration order, whatever the
    // initialiser list says, and gm is constructed from prefs; they are destroyed in reverse, so
    // prefs also outlives gm.
    FilePreferences prefs;
    GameManager gm;
};

// Without --seed a run is seeded from the system's entropy, so it still differs from run to run.
// Returns the seed used.
std::uint64_t seedRandom(const std::optional<std::uint64_t>& seed) {
    // Tests whether a seed was given, not its value, so --seed 0 is used as a real seed and does
    // not fall back to a fresh one.
    const std::uint64_t value = seed ? *seed : WorldSeed::fresh();
    Rand::seed(value);
    return value;
}

// One JSON document on its own line. Saved texts are not always UTF-8 (a save edited by hand), so a
// bad byte is printed as U+FFFD instead of aborting the whole output.
std::string dumpJson(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void printJson(const nlohmann::ordered_json& json) { std::cout << dumpJson(json) << "\n"; }

// Prints an array, or an object whose last member is an array, one element at a time, exactly as
// printJson prints the whole: output as long as a save's history holds at most one element in memory.
class JsonArrayPrinter {
public:
    // A bare array ...
    JsonArrayPrinter() { std::cout << '['; }
    // ... or the last member `key` of the object `head`, after head's own members.
    JsonArrayPrinter(const nlohmann::ordered_json& head, const std::string& key) {
        // Opens the object by cutting the head's own text short. With head {"week":12} and key
        // movies, the dump {"week":12} loses its brace, gains a comma and is followed by
        // "movies":[ so that elements can be added directly. An empty head gives just {"movies":[
        // with no stray comma.
        std::string text = dumpJson(head);
        text.pop_back();  // the closing brace
        if (!head.empty()) text += ',';
        // The array now sits inside an object, so the destructor has to close both.
        closing = "]}";
        std::cout << text << dumpJson(key) << ":[";
    }
    // A copy would run the destructor a second time and print the closing brackets twice.
    JsonArrayPrinter(const JsonArrayPrinter&) = delete;
    JsonArrayPrinter& operator=(const JsonArrayPrinter&) = delete;
    // The document is complete once the printer is destroyed, so its scope decides where the
    // output ends. Nothing else may be written to standard output while it is alive, or that text
    // would land inside the JSON.
    ~JsonArrayPrinter() { std::cout << closing << "\n"; }

    // The comma goes before an element instead of after it, because the printer cannot know
    // whether another one follows. Adding nothing leaves a valid empty array.
    void add(const nlohmann::ordered_json& element) {
        if (!first) std::cout << ',';
        first = false;
        std::cout << dumpJson(element);
    }

private:
    std::string closing = "]";
    bool first = true;
};

// A seed is a plain decimal from 0 to 2^64 - 1: CLI11 alone would wrap a negative seed or one past the
// top into some other number instead of refusing it.
const CLI::Validator SEED_NUMBER(
    [](const std::string& text) -> std::string {
        // CLI11 takes an empty string from a validator as acceptance and any other text as the
        // error to show. The parsed number is dropped here; CLI11 converts the text again when it
        // fills the option.
        if (WorldSeed::parse(text)) return {};
        return "The seed must be a whole number from 0 to " + std::to_string(UINT64_MAX);
    },
    "0 to 2^64-1");

// "classic" or "contest", in any case, as the rule set.
const CLI::Validator RULES_NAME(
    [](std::string& text) -> std::string {
        const std::optional<Founding::Rules> rules = Founding::parseRules(text);
        if (!rules) return "The rules must be classic or contest";
        // Replaces the typed name with the number of the enum value, which CLI11 can then convert
        // into a Founding::Rules. The rewrite reaches the option because the validator is attached
        // with transform; check would discard it.
        text = std::to_string(static_cast<int>(*rules));
        return {};
    },
    "classic|contest");

// The result of create_directories is ignored because it is also false when the folder is already
// there. Asking afterwards whether the path is a directory covers both cases, and gives false when
// a plain file has that name. The error_code overloads report trouble through ec instead of
// throwing.
bool ensureDirectory(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

struct NewOptions {
    std::string dataDir, save, studio;
    // Taken from the same table that the --cash check uses, so the default is one of the permitted
    // amounts.
    double cash = Founding::STARTING_CASH_OPTIONS[Founding::DEFAULT_CASH_INDEX];
    std::optional<std::uint64_t> seed;
    Founding::Rules rules = Founding::Rules::Classic;
    std::string scenario;  // empty: free play
    // Kept as text until runNew turns it into a Founding::World; the command line validator has
    // refused unknown names by then.
    std::string world = "classic";
    bool overwrite = false;
};

// Loads the save named on the command line, or says why not. A name that cannot be a save folder's
// gets its own reason rather than that the files are missing.
bool loadNamed(GameManager& gm, const std::string& save) {
    // An empty reason stands for "no fault so far" throughout this method. A name with a fault
    // gets its text here, and the next line then does not call loadSave at all.
    std::string reason = SaveManager::isValidSaveName(save) ? std::string() : FoundStudio::plainSaveNameFault(save);
    if (reason.empty() && !gm.saveManager.loadSave(save)) reason = gm.saveManager.errorStr;
    if (reason.empty()) return true;
    std::cerr << LOAD_ERROR << reason << "\n";
    return false;
}

int runNew(const NewOptions& o) {
    if (!ensureDirectory(o.dataDir)) {
        std::cerr << "Cannot use the data directory " << o.dataDir << "\n";
        return EXIT_BAD_INPUT;
    }
    Session session(o.dataDir);
    GameManager& gm = session.gm;
    // The window's texts, except where they would not tell what is wrong with the save name.
    const FoundStudio::Refusal refusal = FoundStudio::check(o.studio, o.save);
    // An empty message means that the names were accepted; it is what lets the method go on below.
    std::string message = FoundStudio::words(refusal, o.studio, o.save);
    const std::string plain = FoundStudio::plainSaveNameFault(o.save);
    // Just these two refusals have their text replaced, and only when there is a plainer one to
    // show; other refusals, such as one about the studio name, keep the shared wording.
    if ((refusal == FoundStudio::Refusal::SaveCharacters || refusal == FoundStudio::Refusal::SaveLetters) && !plain.empty())
        message = plain;
    if (!message.empty()) {
        std::cerr << message << "\n";
        return EXIT_BAD_INPUT;
    }
    // With --overwrite the lookup is skipped altogether, and an existing save does not stop the
    // founding.
    if (!o.overwrite && SaveGame::exists(gm, o.save)) {
        std::cerr << FoundStudio::OVERWRITE_WARNING << " (add --overwrite)\n";
        return EXIT_BAD_INPUT;
    }
    // seedRandom both seeds the random stream and returns the number, so the founding records the
    // seed really used even when none was given. Assigning a whole new Founding resets its other
    // members to their defaults, so the scenario and world have to be set after this line.
    gm.founding = Founding{.rules = o.rules, .worldSeed = seedRandom(o.seed)};
    // Stores the key from the scenario table, not the text that was typed. When no scenario is
    // found the founding keeps its default.
    if (const std::optional<Scenario::Id> id = Scenario::find(o.scenario)) gm.founding.scenario = Scenario::info(*id).key;
    gm.founding.world = Founding::parseWorld(o.world).value_or(Founding::World::Classic);
    StudioLogo logo;
    logo.setName(o.studio);
    // Founding and saving count as one step here: if it returns false there may be a more exact
    // reason in saveError, which is printed only when it has any text.
    if (!FoundStudio::now(gm, logo, o.cash, o.save)) {
        std::cerr << FoundStudio::CREATE_ERROR << "\n";
        if (!gm.saveManager.saveError().empty()) std::cerr << gm.saveManager.saveError() << "\n";
        return EXIT_LOAD_FAILED;
    }
    // Reads the name, cash and week back from the game instead of echoing the options, so the line
    // shows what was really founded.
    std::cout << fmt::format("Created {} ({}, {}, {} rules) in week {}\n", o.save, gm.gameInfo.studio->getName(gm),
                             Helper::formatMoney(gm.gameInfo.studio->cash), Founding::rulesName(o.rules), gm.gameInfo.week);
    if (gm.career.scenario)
        std::cout << fmt::format("Scenario {}: {}\n", Scenario::info(gm.career.scenario->id).title,
                                 Scenario::goalText(gm, *gm.career.scenario));
    return 0;
}

struct RunOptions {
    std::string dataDir, save;
    // The command line limits this to 1 to 100000, and the option is required, so the default is
    // not used by the run command.
    int weeks = 1;
    std::optional<std::uint64_t> seed;
    bool autoplay = false;
    bool json = false;
    bool news = false;
};

// Every studio's standing, for balance checks over long runs.
nlohmann::ordered_json studioTable(GameManager& gm) {
    // Starts as an explicit array because a default JSON value is null: with nothing to list the
    // output is then [] and not null. The other list builders here do the same. The ordered
    // variant of the type prints keys in the order they are written.
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const auto& [id, studio] : gm.studioManager.studios) {
        table.push_back({{"id", id},
                         {"name", studio->getName(gm)},
                         {"player", gm.gameInfo.isPlayerStudio(id)},
                         {"cash", studio->cash},
                         {"prestige", studio->prestige},
                         {"movies", studio->movies.size()},
                         {"releases", studio->getReleases(gm)}});
    }
    return table;
}

// Progress and the met flag are both judged against career.goalsYear, not the current week's year,
// so the two agree with each other. The kind's text is found by using the enum value as an index,
// so Goal::KEYS must keep the order of that enum.
nlohmann::ordered_json goalsOf(GameManager& gm) {
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const Goal& goal : gm.career.goals) {
        goals.push_back({{"goal", goal.description()},
                         {"kind", Goal::KEYS[static_cast<std::size_t>(goal.kind)]},
                         {"target", goal.target},
                         {"progress", goal.progress(gm, gm.career.goalsYear)},
                         {"met", goal.met(gm, gm.career.goalsYear)}});
    }
    return goals;
}

nlohmann::ordered_json scenarioOf(GameManager& gm) {
    // Becomes a JSON null, so the recap keeps its scenario key in free play and readers can rely
    // on its being there.
    if (!gm.career.scenario) return nullptr;
    const Scenario::State& state = *gm.career.scenario;
    return {{"key", Scenario::info(state.id).key},
            {"title", Scenario::info(state.id).title},
            {"goal", Scenario::goalText(gm, state)},
            {"progress", Scenario::progressText(gm, state)},
            {"status", Scenario::STATUS_KEYS[static_cast<std::size_t>(state.status)]},
            {"endWeek", state.endWeek}};
}

// The awards the player's films won, oldest first: year, show, category and film.
nlohmann::ordered_json winsOf(GameManager& gm) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AwardInfo* award : CareerFigures::wins(gm)) {
        // Either lookup may find nothing; the win is still listed, with an empty show or film
        // name, so the number of entries matches the number of wins.
        const Award* show = gm.awardManager.getAward(award->awardShowID);
        const Movie* movie = gm.movieManager.getMovie(award->movieID);
        list.push_back({{"year", award->year},
                        {"show", show != nullptr ? show->name : std::string()},
                        {"category", AwardInfo::categoryName(static_cast<std::int32_t>(award->category))},
                        {"movie", movie != nullptr ? movie->getName() : std::string()}});
    }
    return list;
}

// The career's end: how, when and the final score in its parts.
nlohmann::ordered_json careerOf(GameManager& gm) {
    if (!gm.career.ending) return nullptr;
    const Career::Ending& end = *gm.career.ending;
    // The parts are worked out afresh from the game as it stands, while the total printed as score
    // is the one recorded in the ending. This should therefore be called before anything more
    // happens in the game, or the parts may no longer add up to that total.
    const CareerScore score = CareerScore::of(gm, gm.career);
    return {{"ended", Career::END_KEYS[static_cast<std::size_t>(end.reason)]},
            {"week", end.week},
            {"score", end.score},
            {"formula", CareerScore::FORMULA},
            {"boxOffice", score.boxOffice},
            {"prestige", score.prestige},
            {"wins", score.wins},
            {"nominations", score.nominations},
            {"milestones", score.milestones},
            {"goalsMet", score.goalsMet},
            {"confidence", score.confidence},
            {"cashGained", score.cashGained},
            {"scenarioWon", score.scenarioWon},
            {"awards", winsOf(gm)}};
}

// Takes the number of milestones held at an earlier moment and lists those after it, which depends
// on new ones being added at the end of career.milestones. With 3 before the run and 5 after it,
// entries 3 and 4 are reported.
nlohmann::ordered_json milestonesSince(GameManager& gm, std::size_t first) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const std::vector<Milestone> all = Milestone::all(gm);
    for (std::size_t i = first; i < gm.career.milestones.size(); ++i) {
        const Career::Earned& earned = gm.career.milestones[i];
        // The saved career holds keys, so the title is looked up among the known milestones. A key
        // that is not among them is shown as its own title instead of being dropped.
        const auto it = std::find_if(all.begin(), all.end(), [&](const Milestone& m) { return m.key == earned.key; });
        list.push_back({{"key", earned.key}, {"title", it != all.end() ? it->title : earned.key}, {"week", earned.week}});
    }
    return list;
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
    // Holds references to o and news, so it may be called only while this method is running. With
    // both --news and --json the lines go to standard output as they happen and the JSON document
    // follows as the last line; the array in that document is filled in either case.
    gm.news.feed.listener = [&o, &news](const NewsItem& item) {
        if (o.news) std::cout << item.line() << "\n";
        if (o.json) news.push_back(newsObject(item));
    };
    // Comes before the load, so anything drawn while loading follows the given seed as well as the
    // weeks that are simulated.
    seedRandom(o.seed);
    if (!loadNamed(gm, o.save)) return EXIT_LOAD_FAILED;
    // The milestones earned before the run are left out of its report.
    const std::size_t earnedBefore = gm.career.milestones.size();
    const SimulationRun::Recap r = SimulationRun::simulate(gm, o.weeks);
    if (o.json) {
        // Built after the simulation has ended, since the news list is moved into the document and
        // must receive no more items. The studios, goals and milestones are read from the game at
        // its final week, while the counts and sums come from the recap.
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
            {"goals", goalsOf(gm)},
            {"confidence", gm.career.confidence},
            {"milestones", milestonesSince(gm, earnedBefore)},
            {"scenario", scenarioOf(gm)},
        };
        // Unlike the scenario, which is null when there is none, this key is left out completely
        // while the career is still going on.
        if (gm.career.ending) json["career"] = careerOf(gm);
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
    // The recap has been printed by now, so a failed auto-save shows up in three places: in the
    // recap, as a reason on standard error, and in the exit code. A script that checks only the
    // exit code still notices that the weeks were not kept.
    if (!r.autoSaved) std::cerr << "The auto-save failed: " << gm.saveManager.saveError() << "\n";
    return r.autoSaved ? 0 : EXIT_LOAD_FAILED;
}

int runList(const std::string& dataDir, bool json) {
    Session session(dataDir);
    GameManager& gm = session.gm;
    // Checked before the saves are gathered, so a read problem ends with an error instead of
    // looking like an empty list.
    if (const std::string unreadable = gm.fileManager.readError(); !unreadable.empty()) {
        std::cerr << unreadable << "\n";
        return EXIT_LOAD_FAILED;
    }
    gm.saveManager.getSaves();
    // The constructor prints the opening bracket at once, so the printer is created only for JSON
    // output. It closes the array when the method returns; with no saves the output is [].
    std::optional<JsonArrayPrinter> list;
    if (json) list.emplace();
    for (const Save& save : gm.saveManager.saves) {
        // Rebuilds the name that the other subcommands expect in --save. The saveName alone would
        // not do, since an automatic or quick save shares it with the ordinary save and differs by
        // its suffix.
        std::string folder = save.saveName;
        if (save.autoSave) folder = SaveManager::autoSaveName(folder);
        if (save.quickSave) folder = SaveManager::quickSaveName(folder);
        if (json) {
            list->add({{"folder", folder},
                            {"saveName", save.saveName},
                            {"autoSave", save.autoSave},
                            {"quickSave", save.quickSave},
                            {"timestamp", save.timestamp},
                            {"week", save.week},
                            {"year", Helper::getYear(save.week)},
                            {"studio", save.studio.getName(gm)},
                            {"cash", save.studio.cash},
                            {"rules", std::string(Founding::rulesName(save.rules))},
                            {"size", save.saveSize},
                            {"scenario", save.scenario}});
        } else {
            std::cout << fmt::format("{:<28} year {:>3} week {:>2}  {:<28} {:>12}  {}  {}\n", folder,
                                     Helper::getYear(save.week), Helper::getWeek(save.week), save.studio.getName(gm),
                                     Helper::formatMoney(save.studio.cash), save.saveSize, Founding::rulesName(save.rules));
        }
    }
    return 0;
}

struct MoviesOptions {
    std::string dataDir, save, studio;
    bool json = false;
};

// One movie's result, its verdict with what it names, and the baseline and causes of each weekly gross.
nlohmann::ordered_json movieEntry(GameManager& gm, const Movie& movie) {
    const ProfitAndLoss pl = ProfitAndLoss::of(gm, movie);
    const Verdict verdict = Verdict::of(gm, movie);
    // Holds one entry for each recorded week of the film, each with its own causes object, so a
    // reader can compare the weeks without the film's totals.
    nlohmann::ordered_json weeks = nlohmann::ordered_json::array();
    for (const GrossCauses& week : LoadedCauses::of(gm.movieManager, movie)) {
        nlohmann::ordered_json causes = nlohmann::ordered_json::object();
        // A Classic gross has none of the Contest rules' causes: they are left out of its entry.
        const std::size_t shown = RuleSet::contest(gm) ? std::size_t{GrossCauses::COUNT} : GrossCauses::CLASSIC_COUNT;
        // Cutting the loop short works because the first CLASSIC_COUNT causes are the ones shown
        // under Classic rules. A new Contest cause therefore has to go after them in GrossCauses,
        // with KEYS and amounts in the same order.
        for (std::size_t k = 0; k < shown; ++k)
            causes[std::string(GrossCauses::KEYS[k])] = GrossCauses::money(week.amounts[k]);
        weeks.push_back({{"week", week.week},
                         {"gross", GrossCauses::money(week.total())},
                         {"baseline", GrossCauses::money(week.baseline)},
                         {"causes", std::move(causes)}});
    }
    nlohmann::ordered_json named = nlohmann::ordered_json::array();
    for (const Verdict::Named& n : verdict.named)
        named.push_back({{"cause", std::string(n.cause)}, {"amount", Helper::round3(n.amount)}});
    // The entry is built in two parts so that the price can stand between the stage and the
    // budget; keys are printed in the order they are added.
    nlohmann::ordered_json entry = {{"id", movie.movieID},
                                    {"name", movie.getName()},
                                    {"studio", movie.studioID},
                                    {"stage", MovieStage::LABELS[static_cast<std::size_t>(movie.stage)]}};
    // A film that was not purchased has no price key at all, while a purchased one whose price is
    // not known has a null. The explicit JSON type on one side gives both branches of the choice a
    // common type.
    if (movie.purchase) entry["price"] = pl.priceKnown ? nlohmann::ordered_json(Helper::round3(pl.price)) : nullptr;
    // Adds the remaining keys after those already present. The final flag is false while the film
    // is still in the Release stage, when its share and net can still change.
    entry.update({{"budget", Helper::round3(pl.budget)},
                  {"marketing", Helper::round3(pl.marketing)},
                  {"forfeited", Helper::round3(pl.forfeited)},
                  {"cost", Helper::round3(pl.cost())},
                  {"boxOffice", movie.totalBoxOffice()},
                  {"studioShare", Helper::round3(pl.studioShare)},
                  {"shareExact", pl.exact},
                  {"net", Helper::round3(pl.net)},
                  {"final", movie.stage != MovieStage::Stage::Release},
                  {"baseline", Helper::round3(verdict.baseline)},
                  {"explainedShare", verdict.explainedShare},
                  {"verdict", verdict.text},
                  {"verdictCauses", std::move(named)},
                  {"weeks", std::move(weeks)}});
    return entry;
}

// Every released movie of the save (or of one studio): its profit and loss, verdict and weekly causes.
int runMovies(const MoviesOptions& o) {
    Session session(o.dataDir);
    GameManager& gm = session.gm;
    if (!loadNamed(gm, o.save)) return EXIT_LOAD_FAILED;
    // A mistyped ID would otherwise match no film and give an empty list that looks like a valid
    // answer.
    if (!o.studio.empty() && gm.studioManager.getStudio(o.studio) == nullptr) {
        std::cerr << "No studio " << o.studio << " in this save\n";
        return EXIT_BAD_INPUT;
    }
    // Printed as the registry is walked, one movie at a time.
    const auto shown = [&o](const Movie& movie) {
        // A film counts as released once it has at least one recorded gross; its stage is not
        // consulted. An empty studio option lets all studios through.
        return !movie.boxOffice.empty() && (o.studio.empty() || movie.studioID == o.studio);
    };
    if (o.json) {
        // The current week goes ahead of the list, and the closing brackets are printed when the
        // printer goes out of scope at the return below.
        JsonArrayPrinter list({{"week", gm.gameInfo.week}}, "movies");
        for (const auto& [id, movie] : gm.movieManager.allMovies)
            if (shown(*movie)) list.add(movieEntry(gm, *movie));
        return 0;
    }
    std::cout << fmt::format("{:<30} {:<8} {:<9} {:>10} {:>10} {:>10}  {}\n", "Movie", "Studio", "Stage", "Cost",
                             "Share", "Net", "Verdict");
    // Remembers whether a starred row was printed, so that the footnote explaining the star
    // appears only when there is one.
    bool estimated = false;
    for (const auto& [id, owned] : gm.movieManager.allMovies) {
        const Movie* movie = owned.get();
        if (!shown(*movie)) continue;
        const ProfitAndLoss pl = ProfitAndLoss::of(gm, *movie);
        estimated = estimated || !pl.exact;
        // A share worked out from the recorded grosses, not the shares paid, is starred, as the
        // window calls it estimated.
        std::string share = Helper::formatMoney(pl.studioShare);
        if (!pl.exact) share += '*';
        // A form such as 30.30 both pads a short text and cuts a long one, which keeps the columns
        // in line. The verdict has no fixed width and therefore comes last.
        std::cout << fmt::format("{:<30.30} {:<8.8} {:<9} {:>10} {:>10} {:>10}  {}\n", movie->getName(), movie->studioID,
                                 MovieStage::LABELS[static_cast<std::size_t>(movie->stage)],
                                 Helper::formatMoney(pl.cost()), share, Helper::formatMoney(pl.net),
                                 Verdict::of(gm, *movie).text);
    }
    if (estimated) std::cout << "* Estimated from the recorded grosses: some weeks were paid before shares were kept\n";
    return 0;
}

// Retires from the save's studio: the career ends with its final score, enters the Hall of Fame and
// the game is saved.
int runRetire(const std::string& dataDir, const std::string& save, bool json) {
    Session session(dataDir);
    GameManager& gm = session.gm;
    if (!loadNamed(gm, save)) return EXIT_LOAD_FAILED;
    // Asked before anything is changed, so a refusal leaves the save as it was.
    const Retire::Refusal refusal = Retire::check(gm);
    if (refusal != Retire::Refusal::None) {
        std::cerr << Retire::message(refusal) << "\n";
        return EXIT_BAD_INPUT;
    }
    // The two results are kept in variables so that both steps run: a Hall of Fame that cannot be
    // written does not stop the save. The game is saved under the name it was loaded from, suffix
    // included, and so replaces that save.
    const bool recorded = Retire::apply(gm);
    const bool saved = gm.saveManager.saveFile(save);
    if (json) {
        printJson({{"career", careerOf(gm)}, {"hallOfFame", recorded}, {"saved", saved}});
    } else {
        // Reads the ending without testing it, which relies on Retire::apply having set it.
        std::cout << fmt::format("Retired in year {} with a final score of {}\n{}\n", Helper::getYear(gm.career.ending->week),
                                 gm.career.ending->score, CareerScore::FORMULA);
    }
    if (!recorded) std::cerr << "The Hall of Fame could not be written\n";
    if (!saved) std::cerr << "The save failed: " << gm.saveManager.saveError() << "\n";
    // Success needs both writes. When one fails the result has still been printed above, and the
    // text on standard error tells which one it was.
    return recorded && saved ? 0 : EXIT_LOAD_FAILED;
}

// The five files as DefaultManager reads them, each headed by a comment line (skipped by the reader).
// Each is written whole to a temporary, flushed to disk and renamed over the old one, so a failure
// leaves the old file as it was. Gives the reason of the first failure, or nothing.
std::string writeDefaults(const DefaultsGenerator::Files& files, const std::string& directory, std::uint64_t seed) {
    const std::string header =
        fmt::format("# Generated by `backlot-sim gen-defaults --seed {}`; edit the generator, not this file.", seed);
    // Points at the vectors inside files instead of copying them; the pointers are used only
    // within this call, while files is alive.
    const std::array<std::pair<std::string_view, const std::vector<std::string>*>, 5> outputs = {{
        {"movies.txt", &files.movies},
        {"studios.txt", &files.studios},
        {"people.txt", &files.people},
        {"awards.txt", &files.awards},
        {"franchises.txt", &files.franchises},
    }};
    if (!ensureDirectory(directory)) return "Cannot create the folder " + directory;
    FileSystem& disk = FileSystem::posix();
    // The protection is per file and not for the set: if the third file fails, the first two have
    // already been replaced and the last two are still the old ones.
    for (const auto& [name, lines] : outputs) {
        std::string text = header + '\n';
        for (const std::string& line : *lines) (text += line) += '\n';
        const std::string target = (std::filesystem::path(directory) / name).string();
        // Placed in the same folder as the target, because a rename can replace a file in one step
        // only within one file system.
        const std::string temp = target + ".tmp";
        if (!disk.writeFile(temp, text) || !disk.rename(temp, target)) {
            // The error text is built before the temporary file is removed, since that removal can
            // itself change errno.
            const std::string reason = "Cannot write " + target + ": " + std::strerror(errno);
            disk.remove(temp);
            return reason;
        }
    }
    // A rename is an entry in the directory, so it is sure to survive a power loss only after the
    // directory itself has been flushed. One flush after the loop covers all the files.
    if (!disk.syncDirectory(directory)) return "Cannot write " + directory + ": " + std::strerror(errno);
    return {};
}

int runGenerate(const std::string& outDir, std::uint64_t seed) {
    // Kept in memory, so generating data neither reads nor changes a preference file. The game
    // below is needed just as the starting point that the generator works from, and no save is
    // loaded or written here.
    MemoryPreferences prefs;
    GameManager gm(prefs, std::filesystem::temp_directory_path().string());
    gm.start();
    // The seed goes straight to the generator and seedRandom is not called, so the shared random
    // stream is not seeded by this command.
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

struct BalanceOptions {
    // Both rule sets are played one after the other unless --rules names others, which then take
    // the place of this list.
    std::vector<Founding::Rules> rules{Founding::Rules::Classic, Founding::Rules::Contest};
    int seeds = 10;
    int years = 25;
    bool json = false;
};

// Films are written as bare arrays, without key names, to keep the text sent through the pipe
// short. The 13 values are known by position alone, so worldOf must read them in exactly this
// order.
nlohmann::json worldJson(const Balance::World& w) {
    nlohmann::json films = nlohmann::json::array();
    for (const Balance::Film& f : w.films)
        films.push_back({f.year, f.budget, f.marketing, f.gross, f.net, f.review, f.stars, f.genre, f.arc, f.campaigns,
                         f.firstPerDollar, f.lastPerDollar, f.netWithoutMarketing});
    return {{"seed", w.seed},
            {"years", w.years},
            {"films", std::move(films)},
            {"playerTrading", w.playerTrading},
            {"bankruptcies", w.bankruptcies},
            {"richestToMedian", w.richestToMedian},
            {"bestPictureStudios", w.bestPictureStudios},
            {"fiveRichestMainShare", w.fiveRichestMainShare},
            {"rivalPrestigeChanged", w.rivalPrestigeChanged},
            {"genresSwinging", w.genresSwinging},
            {"laterSequelShare", w.laterSequelShare}};
}

// The reverse of worldJson: f[0] is the year, f[1] the budget, and so on up to f[12], the net
// without marketing. A field added to one of the two has to be added to the other at the same
// position, with the same kind of number.
Balance::World worldOf(const nlohmann::json& j) {
    Balance::World w;
    w.seed = j.at("seed").get<std::uint64_t>();
    w.years = j.at("years").get<int>();
    for (const nlohmann::json& f : j.at("films"))
        w.films.push_back({f[0].get<int>(), f[1].get<double>(), f[2].get<double>(), f[3].get<double>(),
                           f[4].get<double>(), f[5].get<int>(), f[6].get<int>(), f[7].get<int>(), f[8].get<int>(),
                           f[9].get<int>(), f[10].get<double>(), f[11].get<double>(), f[12].get<double>()});
    w.playerTrading = j.at("playerTrading").get<bool>();
    w.bankruptcies = j.at("bankruptcies").get<int>();
    w.richestToMedian = j.at("richestToMedian").get<double>();
    w.bestPictureStudios = j.at("bestPictureStudios").get<int>();
    w.fiveRichestMainShare = j.at("fiveRichestMainShare").get<double>();
    w.rivalPrestigeChanged = j.at("rivalPrestigeChanged").get<int>();
    w.genresSwinging = j.at("genresSwinging").get<int>();
    w.laterSequelShare = j.at("laterSequelShare").get<double>();
    return w;
}

// Each world in a process of its own (the game's random stream is one per process), as many at once
// as there are cores; each sends its world back as one JSON document through a pipe.
std::optional<std::vector<Balance::World>> playWorlds(Founding::Rules rules, int seeds, int years) {
    const std::string dataPath = (std::filesystem::temp_directory_path() / "backlot-balance").string();
    ensureDirectory(dataPath);
    struct Child {
        pid_t pid;
        int fd;
    };
    std::vector<Balance::World> worlds;
    // The standard lets hardware_concurrency return 0 when the number is not known; without the
    // lower limit of 1 the loop below would not advance.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Works in batches and waits for a whole batch before starting the next. With 10 seeds on 4
    // cores the batches are seeds 1 to 4, 5 to 8, and 9 and 10.
    for (int first = 1; first <= seeds; first += cores) {
        std::vector<Child> children;
        for (int seed = first; seed < first + cores && seed <= seeds; ++seed) {
            int fds[2];
            if (pipe(fds) != 0) return std::nullopt;
            // A forked child gets a copy of any text still waiting in the output buffer; emptying
            // it first means that text cannot be printed a second time from the child.
            std::cout.flush();
            const pid_t pid = fork();
            if (pid < 0) return std::nullopt;
            if (pid == 0) {
                // The child only writes, so it gives up its copy of the reading end.
                close(fds[0]);
                int code = 0;
                try {
                    const std::string text =
                        worldJson(Balance::play(rules, static_cast<std::uint64_t>(seed), years, dataPath)).dump();
                    // One write may take only part of the text, so the loop goes on from where the
                    // last one stopped. If a write fails the exit code stays 0, but the parent
                    // receives a cut-off object that does not parse and counts the world as
                    // failed.
                    for (std::size_t sent = 0; sent < text.size();) {
                        const ssize_t n = write(fds[1], text.data() + sent, text.size() - sent);
                        if (n <= 0) break;
                        sent += static_cast<std::size_t>(n);
                    }
                } catch (...) {
                    // Nothing may escape from here: an exception would unwind into the child's
                    // copy of the calling methods and run their code a second time. The parent
                    // learns of the failure from the exit code.
                    code = 1;
                }
                close(fds[1]);
                // Ends the child without running exit handlers or the destructors of static
                // objects, which belong to the parent and were merely copied by the fork.
                _exit(code);
            }
            // The parent sees the end of the child's text only when all writing ends are closed,
            // its own included. Closing it here, before the next fork, also keeps later children
            // from inheriting it and holding the pipe open.
            close(fds[1]);
            children.push_back({pid, fds[0]});
        }
        bool ok = true;
        for (const Child& child : children) {
            std::string text;
            char buffer[65536];
            // Reads to the end before waiting for the child. The other way round, a child whose
            // text is larger than the pipe can hold would block in its write while the parent
            // waited for it to exit. Children further down the list may pause in the same way
            // until their turn comes.
            for (ssize_t n; (n = read(child.fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
            close(child.fd);
            int status = 0;
            waitpid(child.pid, &status, 0);
            // With exceptions turned off, text that is not valid JSON, an empty one included,
            // gives a discarded value that the next test can check.
            const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
            // A child ended by a signal has no exit code of its own, so WIFEXITED has to be tested
            // before WEXITSTATUS is used.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || j.is_discarded()) {
                // Goes on with the loop instead of returning, so the rest of the batch is still
                // read, closed and waited for before the method gives up.
                ok = false;
                continue;
            }
            worlds.push_back(worldOf(j));
        }
        if (!ok) return std::nullopt;
    }
    return worlds;
}

int runBalance(const BalanceOptions& o) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const Founding::Rules rules : o.rules) {
        // The steady clock is not moved by changes to the system time, so the difference is the
        // time really spent playing.
        const auto start = std::chrono::steady_clock::now();
        const std::optional<std::vector<Balance::World>> worlds = playWorlds(rules, o.seeds, o.years);
        if (!worlds) {
            std::cerr << "A balance world failed to play\n";
            return EXIT_LOAD_FAILED;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::vector<Balance::Figure> figures = Balance::figures(*worlds);
        const std::string name(Founding::rulesName(rules));
        if (o.json) {
            // A figure that could not be determined is printed as null, and as n/a in the text
            // form, so it cannot be mistaken for a measured zero. The playing time appears only in
            // the text form.
            for (const Balance::Figure& f : figures)
                all.push_back({{"rules", name}, {"name", f.name}, {"value", f.known ? nlohmann::ordered_json(f.value) : nullptr},
                               {"target", f.target}, {"met", f.met}});
            continue;
        }
        std::cout << fmt::format("{} rules: {} seeds x {} years in {:.1f} s\n", name, o.seeds, o.years, seconds);
        for (const Balance::Figure& f : figures)
            std::cout << fmt::format("  {:<66} {:>9}  {:<18} {}\n", f.name, f.known ? fmt::format("{:.3f}", f.value) : "n/a",
                                     f.target, f.met ? "met" : "not met");
    }
    // Printed once, after all the rule sets, so the output is a single array. If a later rule set
    // fails no JSON is printed at all, whereas the text form has already shown the earlier ones.
    if (o.json) printJson(all);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Backlot headless simulator: runs the studio game without a window."};
    app.set_version_flag("--version", fmt::format("backlot-sim {} (save format {})", BACKLOT_VERSION, GameManager::VERSION));
    // Exactly one subcommand must be given. The dispatch at the end depends on this: when none of
    // the tested commands was chosen, gen-defaults must have been.
    app.require_subcommand(1);

    // CLI11 keeps references to the variables that options are bound to and fills them during the
    // parse, so the option structs and loose variables all live in main until it is done.
    NewOptions newOptions;
    CLI::App* newCommand = app.add_subcommand("new", "Found a new studio and save the new game");
    newCommand->add_option("--data-dir", newOptions.dataDir, "Folder of the saves")->required();
    newCommand->add_option("--save", newOptions.save, "Save name (letters and digits)")->required();
    newCommand->add_option("--studio", newOptions.studio, "Studio name")->required();
    newCommand->add_option("--cash", newOptions.cash, "Starting cash in millions")
        ->check(CLI::IsMember(std::vector<double>(Founding::STARTING_CASH_OPTIONS.begin(),
                                                  Founding::STARTING_CASH_OPTIONS.end())));
    // Bound to an optional, which stays empty when the option is not given; seedRandom uses that
    // to tell an omitted seed from a given one.
    newCommand->add_option("--seed", newOptions.seed, "Random seed")->check(SEED_NUMBER);
    newCommand->add_flag("--overwrite", newOptions.overwrite, "Replace an existing save of that name");
    newCommand->add_option("--rules", newOptions.rules, "Rule set: classic (the default) or contest")
        ->transform(RULES_NAME);
    std::string scenarioKeys;
    // Builds the list of keys for the help text from the scenario table itself, so a new scenario
    // appears there without a change here.
    for (const Scenario::Info& info : Scenario::all()) scenarioKeys += (scenarioKeys.empty() ? "" : ", ") + std::string(info.key);
    newCommand->add_option("--scenario", newOptions.scenario, "Play a scenario instead of free play: " + scenarioKeys)
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                return Scenario::find(text) ? std::string() : "Unknown scenario " + text;
            },
            "SCENARIO"));

    RunOptions runOptions;
    CLI::App* runCommand = app.add_subcommand("run", "Load a save, simulate weeks, auto-save and print the recap");
    // The commands that work on existing saves demand an existing folder, so a mistyped path is
    // refused at the command line. The new command leaves this check out because it creates the
    // folder itself.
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

    newCommand->add_option("--world", newOptions.world, "classic (the authored world) or generated (rivals, people and year-0 films from the seed)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                return Founding::parseWorld(text) ? std::string() : "The world must be classic or generated";
            },
            "WORLD"));

    std::string retireDir, retireSave;
    bool retireJson = false;
    CLI::App* retireCommand = app.add_subcommand("retire", "Load a save, retire from the studio and record the career");
    retireCommand->add_option("--data-dir", retireDir, "Folder of the saves")->required()->check(CLI::ExistingDirectory);
    retireCommand->add_option("--save", retireSave, "Save folder name without SAVE_ (suffix included)")->required();
    retireCommand->add_flag("--json", retireJson, "Print the career's end as JSON");

    std::string genDir;
    // A fixed default, unlike the run and new commands, which pick a fresh seed: two runs without
    // --seed are given the same one, and it is written into the header of the files.
    std::uint64_t genSeed = 1;
    CLI::App* genCommand = app.add_subcommand("gen-defaults", "Generate the default data of a new game");
    genCommand->add_option("--out", genDir, "Folder to write the five default data files into")->required();
    genCommand->add_option("--seed", genSeed, "Random seed")->capture_default_str()->check(SEED_NUMBER);

    BalanceOptions balanceOptions;
    CLI::App* balanceCommand =
        app.add_subcommand("balance", "Play seeded worlds on autoplay and print the balance figures of each rule set");
    // Bound to a vector, so several names can follow the option, and the validator turns each of
    // them into its enum number.
    balanceCommand->add_option("--rules", balanceOptions.rules, "Rule sets to play: classic, contest (default both)")
        ->transform(RULES_NAME);
    balanceCommand->add_option("--seeds", balanceOptions.seeds, "Worlds per rule set (seeds 1 to N)")
        ->capture_default_str()->check(CLI::Range(1, 1000));
    balanceCommand->add_option("--years", balanceOptions.years, "Years per world")->capture_default_str()->check(CLI::Range(1, 200));
    balanceCommand->add_flag("--json", balanceOptions.json, "Print one JSON array of {rules, name, value, target, met}");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help or the version also arrives here as a ParseError. For those exit prints
        // the text and returns 0; CLI11's various codes for real errors are all turned into the
        // single code for bad input.
        const int code = app.exit(e);
        return code == 0 ? 0 : EXIT_BAD_INPUT;
    }
    // Comes after the parse and before any game is built, so whatever it sets holds for all the
    // subcommands, and the processes forked by the balance command inherit it.
    TimeManager::pinFromEnvironment();
    try {
        // A subcommand tests as true when it was the one given on the command line.
        if (*newCommand) return runNew(newOptions);
        if (*runCommand) return runWeeks(runOptions);
        if (*listCommand) return runList(listDir, listJson);
        if (*moviesCommand) return runMovies(moviesOptions);
        if (*balanceCommand) return runBalance(balanceOptions);
        if (*retireCommand) return runRetire(retireDir, retireSave, retireJson);
        return runGenerate(genDir, genSeed);
    } catch (const std::bad_alloc&) {
        // Every file is read within its bound, but a long run can still outgrow a small memory limit.
        std::cerr << "backlot-sim: out of memory\n";
        return 1;
    }
}
