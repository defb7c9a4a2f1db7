#include "actions/DefaultsGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_set.h>

#include "actions/MainSimulation.h"
#include "actions/StudioSimulator.h"
#include "core/Founding.h"
#include "core/GameManager.h"
#include "core/Rand.h"
#include "core/SeedStream.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {
namespace {

// A rival or pool as authored: id, logo (name, surname word, template, background, primary, secondary,
// name outline, surname outline, name font, surname font), opening cash in millions and prestige.
struct StudioEntry {
    std::string_view id;
    std::string_view name;
    std::array<int, 9> logo;
    double cash;
    int prestige;
};

// Sizes follow the yearly cash floors of the rivals: the biggest houses start well above theirs, the
// small ones close to it, and prestige goes with size.
constexpr std::array<StudioEntry, 17> STUDIOS = {{
    {"Brg4gI", "Meridian", {1, 2, 0, 0, 8, 1, 0, 1, 0}, 4200, 10},
    {"uaU7gB", "Silverline", {0, 5, 1, 11, 2, 0, 1, 3, 3}, 2900, 9},
    {"QJbnzX", "Northgate", {2, 0, 2, 0, 5, 1, 1, 2, 4}, 2200, 9},
    {"waFrwn", "Paragon Vale", {4, 6, 3, 10, 10, 0, 0, 5, 1}, 1700, 8},
    {"uspMz8", "Harborlight", {3, 3, 4, 4, 7, 1, 0, 1, 6}, 1150, 7},
    {"zVmTTO", "Crescent Hill", {1, 7, 5, 1, 0, 0, 1, 4, 0}, 880, 6},
    {"bzIXNB", "Ironwood", {8, 4, 6, 11, 3, 1, 1, 6, 2}, 820, 6},
    {"IEKfku", "Bluestar", {5, 1, 7, 0, 9, 0, 0, 0, 5}, 760, 6},
    {"w0GSIz", "Red Canyon", {9, 2, 8, 2, 4, 1, 0, 7, 7}, 690, 5},
    {"TlmAcy", "Lanternfish", {11, 5, 9, 5, 11, 0, 1, 3, 1}, 470, 4},
    {"TvqecO", "Oakmere", {12, 0, 0, 8, 6, 1, 1, 2, 2}, 410, 4},
    {"J3vw2u", "Saltbox", {13, 6, 11, 0, 7, 0, 0, 5, 3}, 360, 3},
    {"vwXSiZ", "Kestrel", {16, 3, 1, 9, 5, 1, 0, 4, 6}, 330, 3},
    {"GlvnLd", "Tin Whistle", {15, 7, 4, 0, 8, 0, 1, 6, 4}, 260, 2},
    {"sC5CWd", "Quarry Road", {17, 1, 6, 11, 2, 1, 1, 1, 0}, 350, 3},
    {"SPEC", "Open Draft", {12, 4, 0, 6, 10, 0, 0, 7, 2}, 300, 2},
    {"FEST", "Lakeside Festival", {2, 5, 10, 3, 0, 1, 0, 3, 5}, 300, 2},
}};

constexpr std::size_t RIVAL_COUNT = 15;  // the entries before the two pools

// The words a generated world's rival names are made of.
constexpr std::array<std::string_view, 24> NAME_WORDS = {
    "Amberly",   "Cobalt",   "Juniper", "Westmark", "Copperleaf", "Highwater", "Starling", "Marble",
    "Thistle",   "Granite",  "Larkspur", "Sable",   "Driftwood",  "Beacon",    "Orchard",  "Summit",
    "Foxglove",  "Riverbend", "Emberly", "Wren",    "Stonebridge", "Mistral",  "Bellhaven", "Cinder"};
static_assert(NAME_WORDS.size() >= RIVAL_COUNT);
constexpr std::array<std::string_view, 8> NAME_ENDINGS = {"", "", "", " Bay", " Ridge", " Works", " Park", " Lane"};

}  // namespace

void DefaultsGenerator::addSeededRivals(GameManager& gm) const {
    SeedStream stream(seed, "world rivals");
    // Deal the authored logos and sizes out in a new order, each size moved by up to half.
    std::array<std::size_t, RIVAL_COUNT> logos{};
    std::array<std::size_t, RIVAL_COUNT> sizes{};
    for (std::size_t i = 0; i < RIVAL_COUNT; ++i) logos[i] = sizes[i] = i;
    for (std::size_t i = RIVAL_COUNT - 1; i > 0; --i) {
        std::swap(logos[i], logos[static_cast<std::size_t>(stream.between(0, static_cast<std::int64_t>(i)))]);
        std::swap(sizes[i], sizes[static_cast<std::size_t>(stream.between(0, static_cast<std::int64_t>(i)))]);
    }
    // Each rival's name starts with a word of its own.
    std::array<std::string_view, NAME_WORDS.size()> words = NAME_WORDS;
    for (std::size_t i = words.size() - 1; i > 0; --i)
        std::swap(words[i], words[static_cast<std::size_t>(stream.between(0, static_cast<std::int64_t>(i)))]);
    for (std::size_t i = 0; i < RIVAL_COUNT; ++i) {
        const std::string name = std::string(words[i]) +
            std::string(NAME_ENDINGS[static_cast<std::size_t>(stream.between(0, NAME_ENDINGS.size() - 1))]);
        const StudioEntry& size = STUDIOS[sizes[i]];
        const auto& l = STUDIOS[logos[i]].logo;
        Studio studio;
        studio.setID(std::string(STUDIOS[i].id));
        studio.updateLogo(StudioLogo(name, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8]));
        studio.setCash(std::round(size.cash * stream.uniform(0.75, 1.5)));
        studio.setPrestige(size.prestige);
        gm.studioManager.addStudio(std::move(studio));
    }
}

void DefaultsGenerator::addStudios(GameManager& gm) const {
    const bool seeded = rivals == Rivals::FromSeed;
    if (seeded) addSeededRivals(gm);
    for (std::size_t index = seeded ? RIVAL_COUNT : 0; index < STUDIOS.size(); ++index) {
        const StudioEntry& entry = STUDIOS[index];
        const auto& l = entry.logo;
        Studio studio;
        studio.setID(std::string(entry.id));
        studio.updateLogo(StudioLogo(std::string(entry.name), l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8]));
        studio.setCash(entry.cash);
        studio.setPrestige(entry.prestige);
        gm.studioManager.addStudio(std::move(studio));
    }
}

std::vector<std::string> DefaultsGenerator::namedPeople(GameManager& gm) {
    tsl::ordered_set<std::string> named;
    auto addContract = [&](const std::optional<Contract>& contract) {
        if (contract && !contract->personID.empty()) named.insert(contract->personID);
    };
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        addContract(movie->writer);
        addContract(movie->director);
        for (const Cast& cast : movie->cast) addContract(cast.contract);
    }
    for (const auto& [id, award] : gm.awardManager.awardWinners)
        if (!award->personID.empty()) named.insert(award->personID);

    // Registry order: actors, then directors, then writers, as a save lists them.
    std::vector<std::string> lines;
    for (const auto* map : {&gm.personManager.actors, &gm.personManager.directors, &gm.personManager.writers})
        for (const auto& [id, person] : *map)
            if (named.contains(id)) lines.push_back(person->output());
    return lines;
}

void DefaultsGenerator::stockSpecShelf(GameManager& gm) {
    Studio* spec = gm.studioManager.getStudio(StudioManager::SPEC_ID);
    if (spec == nullptr) return;
    auto shelved = [&] { return StudioSimulator::moviesInStage(gm, *spec, MovieStage::Stage::Casting); };
    for (int attempt = 0; attempt < SPEC_SHELF * 4 && shelved() < SPEC_SHELF; ++attempt) {
        const std::size_t before = spec->movies.size();
        StudioSimulator::createScriptStudio(gm, *spec);
        if (spec->movies.size() == before) continue;
        Movie* script = gm.movieManager.getMovie(spec->movies.back());
        // Hiring the writer, then the writing weeks, as the weekly driver would run them.
        for (int week = 0; script != nullptr && script->stage == MovieStage::Stage::Script && week <= Movie::WRITING_WEEKS;
             ++week)
            MainSimulation::scriptPhase(gm, *script);
    }
}

DefaultsGenerator::Files DefaultsGenerator::generate(GameManager& gm) const {
    Rand::seed(seed);
    gm.gameInfo.clearInfo();
    addStudios(gm);
    gm.personManager.createActorPool();
    gm.personManager.createDirectorPool();
    gm.personManager.createWriterPool();
    // Year 0 from its first week; the last week turns the year, which also ages and refills the pools
    // and lifts every rival to its cash floor.
    gm.gameInfo.setWeek(0);
    while (gm.gameInfo.week < Founding::START_WEEK) MainSimulation::simulateWeek(gm);
    stockSpecShelf(gm);

    Files files;
    files.movies = gm.movieManager.output();
    files.studios = gm.studioManager.output();
    files.people = namedPeople(gm);
    files.awards = gm.awardManager.output();
    files.franchises = gm.franchiseManager.output();
    return files;
}

}  // namespace backlot
