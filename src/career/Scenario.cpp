/*
 * Runs the founding scenarios: a start to play from, a goal, and a time limit that settles the
 * outcome. begin sets up the studio and returns a small State; update then compares that State
 * with the game until it ends as won or lost, and output and load carry it through a save.
 * Progress is not stored but worked out from films, awards, cash or debt whenever it is asked for.
 * The Fallen Giant under the Contest rules is the exception running through the code: its goal is
 * a debt to clear, so that case is tested before each switch on the scenario.
 */
#include "career/Scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "career/CareerFigures.h"
#include "core/TextFields.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "core/SeedStream.h"
#include "movies/Movie.h"
#include "movies/MovieGenre.h"
#include "simulation/AwardManager.h"
#include "studios/Studio.h"
#include "studios/StudioManager.h"

namespace backlot {

namespace {

constexpr double GENRE_TARGET = 150;  // millions grossed in the chosen genre
// The show of the small films, where an unknown studio can be noticed.
constexpr std::int32_t INDIE_SHOW = 3;
constexpr double COMEBACK_CASH = 300;
// Under Contest the fallen giant's vault is not only empty: it owes this much, to be cleared in fewer years.
constexpr double INHERITED_DEBT = 100;
constexpr int CLEARING_YEARS = 5;
// The figures are written out by hand, so a change to INHERITED_DEBT, CLEARING_YEARS or the
// giant's starting cash must be made in this text too.
constexpr std::string_view CONTEST_GIANT_START =
    "A famous name with an empty vault and a creditor at the door: 3.5 stars, $25 M, $100 M of debt. Clear the debt within 5 years.";
constexpr int TRILOGY = 3;
// A prestige level counts half stars, so 10 is the five stars of the goal.
constexpr int TOP_LEVEL = 10;

// The order must follow the Id enum, because info uses the id as an index and find turns a
// position back into an id. The last three columns are cash in millions, prestige points and
// years; the start texts repeat such figures by hand and must be kept in step.
const std::array<Scenario::Info, Scenario::COUNT> INFOS = {{
    {"garage", "Garage Studio", "An unknown studio with $5 M must win an award at the show of the small films within 10 years.", 5, 0, 10},
    {"fallengiant", "Fallen Giant", "A famous name with an empty vault: 3.5 stars, $25 M. Rebuild the cash to $300 M within 8 years.", 25, 650, 8},
    {"franchise", "Franchise Builder", "Start with $75 M and release a third film in one franchise of your own within 8 years.", 75, 0, 8},
    {"specialist", "Genre Specialist", "Start with $75 M and gross $150 M with films of one genre within 6 years.", 75, 0, 6},
    {"rivalrace", "Rival Race", "Start with $75 M and out-gross the most prestigious rival over 10 years.", 75, 0, 10},
    {"fivestars", "Five-Star Lot", "Start with $250 M and reach 5 stars of prestige within 15 years.", 250, 0, 15},
}};

// The sizes are compared first, since std::equal with three iterators would otherwise read past a
// shorter b. The casts to unsigned char are needed because std::tolower is undefined for negative
// values other than EOF.
bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string showName(GameManager& gm, std::int32_t show) {
    const Award* award = gm.awardManager.getAward(show);
    return award != nullptr ? award->name : std::string("the awards");
}

// The genre a specialist's goal names; a damaged number falls back to the first genre.
std::int32_t genreOf(const Scenario::State& state) {
    // strtol gives 0 for text without a leading number, so such a subject ends at the first genre
    // as well.
    const auto genre = static_cast<std::int32_t>(std::strtol(state.subject.c_str(), nullptr, 10));
    return MovieGenre::isValid(genre) ? genre : 0;
}

// Films released before the scenario began are left out entirely, even for money they earn later.
// As the start week is never negative, the same test drops films with a negative release week.
double genreGross(GameManager& gm, const Scenario::State& state) {
    const std::int32_t genre = genreOf(state);
    double total = 0;
    for (const Movie* movie : CareerFigures::films(gm)) {
        if (static_cast<std::int32_t>(movie->genre) != genre || movie->releaseWeek < state.startWeek) continue;
        total += movie->totalBoxOffice();
    }
    return total;
}

// The most films of one franchise the player has released.
int franchiseRun(GameManager& gm) {
    // Counts over the whole game, without regard to the start week. For franchises A, B, A the
    // counts run 1, 1, 2, so the best run is 2.
    std::map<std::string, int> counts;
    int best = 0;
    for (const Movie* movie : CareerFigures::films(gm)) {
        if (movie->franchiseID.empty() || movie->boxOffice.empty()) continue;
        best = std::max(best, ++counts[movie->franchiseID]);
    }
    return best;
}

// The rival's grosses since the scenario began.
double rivalGross(GameManager& gm, const Scenario::State& state) {
    Studio* rival = gm.studioManager.getStudio(state.subject);
    if (rival == nullptr) return 0;
    double total = 0;
    for (const std::string& id : rival->movies) {
        const Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr || movie->releaseWeek < 0) continue;
        // Entry i is the gross of week releaseWeek + i, so an older film counts for its later
        // weeks only. With a start in week 100 and a release in week 98, entries 0 and 1 are
        // skipped and entry 2 is the first to count.
        for (std::size_t i = 0; i < movie->boxOffice.size(); ++i) {
            if (movie->releaseWeek + static_cast<std::int32_t>(i) >= state.startWeek) total += movie->boxOffice[i].amount;
        }
    }
    return total;
}

// Falls back to the saved id when the rival's studio cannot be found.
std::string rivalName(GameManager& gm, const Scenario::State& state) {
    Studio* rival = gm.studioManager.getStudio(state.subject);
    return rival != nullptr ? rival->getName(gm) : state.subject;
}

std::string genreName(const Scenario::State& state) {
    return MovieGenre::getGenreName(genreOf(state));
}

double debtOf(const GameManager& gm) {
    return gm.gameInfo.studio != nullptr ? gm.contest.debt(gm.gameInfo.studio->studioID) : 0.0;
}

// Decides whether the giant's goal is the debt rather than the cash. startText and years make the
// same test on their own, as they are given a rule set and no game; the three must agree.
bool clearingDebt(const GameManager& gm, Scenario::Id id) {
    return id == Scenario::Id::FallenGiant && gm.founding.rules == Founding::Rules::Contest;
}

bool goalMet(GameManager& gm, const Scenario::State& state) {
    const Studio* studio = gm.gameInfo.studio;
    // The studio is checked separately because debtOf returns 0 without one, which would otherwise
    // count as a cleared debt.
    if (clearingDebt(gm, state.id)) return studio != nullptr && debtOf(gm) <= 0;
    switch (state.id) {
        case Scenario::Id::Shoestring: return CareerFigures::awards(gm, -1, true, INDIE_SHOW) > 0;
        case Scenario::Id::FallenGiant: return studio != nullptr && studio->cash >= COMEBACK_CASH;
        case Scenario::Id::FranchiseBuilder: return franchiseRun(gm) >= TRILOGY;
        case Scenario::Id::GenreSpecialist: return genreGross(gm, state) >= GENRE_TARGET;
        // A race is settled at the line only.
        case Scenario::Id::RivalRace: return false;
        case Scenario::Id::FiveStars: return studio != nullptr && studio->prestige >= TOP_LEVEL;
    }
    return false;
}

}  // namespace

const std::array<Scenario::Info, Scenario::COUNT>& Scenario::all() { return INFOS; }

std::optional<Scenario::Id> Scenario::find(std::string_view key) {
    for (std::size_t i = 0; i < COUNT; ++i) {
        if (sameLetters(key, INFOS[i].key)) return static_cast<Id>(i);
    }
    return std::nullopt;
}

std::string_view Scenario::startText(Founding::Rules rules, Id id) {
    if (id == Id::FallenGiant && rules == Founding::Rules::Contest) return CONTEST_GIANT_START;
    return info(id).start;
}

int Scenario::years(Founding::Rules rules, Id id) {
    if (id == Id::FallenGiant && rules == Founding::Rules::Contest) return CLEARING_YEARS;
    return info(id).years;
}

// Capped at the last week the game allows, so a scenario started late still comes to a decision.
std::int32_t Scenario::deadlineWeek(const GameManager& gm, const State& state) {
    return std::min(Limits::MAX_WEEK, state.startWeek + years(gm.founding.rules, state.id) * Limits::WEEKS_PER_YEAR);
}

// Needs the studio, the founding rules and the world seed to be in place already, since all three
// are read here. Without a studio the state is still returned, but no cash, prestige or debt is
// set.
Scenario::State Scenario::begin(GameManager& gm, Id id) {
    const Info& start = info(id);
    State state;
    state.id = id;
    state.startWeek = gm.gameInfo.week;
    if (Studio* studio = gm.gameInfo.studio) {
        studio->setCash(start.cash);
        gm.gameInfo.setStartingCash(start.cash);
        // These are points, a different scale from the level that goalMet reads: the giant gets
        // 650 points, which its text calls 3.5 stars.
        gm.gameInfo.setPrestige(start.prestigePoints);
        gm.gameInfo.refreshPrestige();
        if (clearingDebt(gm, id)) gm.contest.accounts[studio->studioID].debt = INHERITED_DEBT;
    }
    // Seeded by the world and the scenario, so the same world seed gives the specialist the same
    // genre again. The rival is not drawn from it but picked by rank.
    SeedStream stream(gm.founding.worldSeed, "scenario", static_cast<std::uint64_t>(id));
    if (id == Id::GenreSpecialist) {
        state.subject = std::to_string(stream.between(0, MovieGenre::COUNT - 1));
    } else if (id == Id::RivalRace) {
        // The rival of the highest prestige, the richer one first among equals.
        const Studio* best = nullptr;
        // The player's own studio and the two special ids are passed over. Among rivals at level 8
        // with $50 M, level 8 with $70 M and level 7 with $200 M, the second is chosen; on a full
        // tie the one met first stays.
        for (const auto& [sid, studio] : gm.studioManager.studios) {
            if (studio.get() == gm.gameInfo.studio || sid == StudioManager::SPEC_ID || sid == StudioManager::FEST_ID) continue;
            if (best == nullptr || studio->prestige > best->prestige ||
                (studio->prestige == best->prestige && studio->cash > best->cash))
                best = studio.get();
        }
        // With no rival to pick, the subject stays empty.
        if (best != nullptr) state.subject = best->studioID;
    }
    return state;
}

// The year shown is the one that holds the deadline week, so the text follows the rule set's own
// time limit.
std::string Scenario::goalText(GameManager& gm, const State& state) {
    const int byYear = Helper::getYear(deadlineWeek(gm, state));
    if (clearingDebt(gm, state.id)) return fmt::format("Clear the debt before year {}", byYear);
    switch (state.id) {
        case Id::Shoestring: return fmt::format("Win an award at the {} before year {}", showName(gm, INDIE_SHOW), byYear);
        case Id::FallenGiant: return fmt::format("Hold {} in cash before year {}", Helper::formatMoney(COMEBACK_CASH), byYear);
        case Id::FranchiseBuilder: return fmt::format("Release {} films in one franchise before year {}", TRILOGY, byYear);
        case Id::GenreSpecialist:
            return fmt::format("Gross {} with {} films before year {}", Helper::formatMoney(GENRE_TARGET), genreName(state), byYear);
        case Id::RivalRace: return fmt::format("Out-gross {} by the start of year {}", rivalName(gm, state), byYear);
        case Id::FiveStars: return fmt::format("Reach 5 stars of prestige before year {}", byYear);
    }
    return {};
}

std::string Scenario::progressText(GameManager& gm, const State& state) {
    const Studio* studio = gm.gameInfo.studio;
    if (clearingDebt(gm, state.id)) return fmt::format("{} still owed", Helper::formatMoney(debtOf(gm)));
    switch (state.id) {
        case Id::Shoestring:
            return fmt::format("{} nominations, {} wins at the {}", CareerFigures::awards(gm, -1, false, INDIE_SHOW),
                               CareerFigures::awards(gm, -1, true, INDIE_SHOW), showName(gm, INDIE_SHOW));
        case Id::FallenGiant:
            return fmt::format("{} of {}", Helper::formatMoney(studio != nullptr ? studio->cash : 0), Helper::formatMoney(COMEBACK_CASH));
        case Id::FranchiseBuilder: return fmt::format("{} of {} films in one franchise", franchiseRun(gm), TRILOGY);
        case Id::GenreSpecialist:
            return fmt::format("{} of {} in {}", Helper::formatMoney(genreGross(gm, state)), Helper::formatMoney(GENRE_TARGET),
                               genreName(state));
        case Id::RivalRace:
            return fmt::format("You {}, {} {}", Helper::formatMoney(CareerFigures::boxOfficeSince(gm, state.startWeek)),
                               rivalName(gm, state), Helper::formatMoney(rivalGross(gm, state)));
        // Halving the level gives stars, and the g format drops needless zeros: level 7 shows as
        // 3.5 and level 8 as 4.
        case Id::FiveStars: return fmt::format("{:g} of 5 stars", (studio != nullptr ? studio->prestige : 0) / 2.0);
    }
    return {};
}

bool Scenario::update(GameManager& gm, State& state) {
    if (state.status != Status::Running) return false;
    const std::int32_t week = gm.gameInfo.week;
    // The goal is tested before the deadline, so meeting it in the deadline week itself still
    // wins.
    if (goalMet(gm, state)) {
        state.status = Status::Won;
    } else if (week >= deadlineWeek(gm, state)) {
        // The race is decided here and must be won outright: equal grosses lose. For the other
        // scenarios the id test fails first, no gross is summed and the deadline means a loss.
        const bool ahead = state.id == Id::RivalRace &&
                           CareerFigures::boxOfficeSince(gm, state.startWeek) > rivalGross(gm, state);
        state.status = ahead ? Status::Won : Status::Lost;
    } else {
        return false;
    }
    // Reached only in the call that settles the scenario. The status is no longer Running after
    // it, so later calls return false and the end week stays as it is.
    state.endWeek = week;
    return true;
}

// The subject goes last because load takes the rest of the line for it, commas included.
std::string Scenario::output(const State& state) {
    return fmt::format("{},{},{},{},{}", info(state.id).key, state.startWeek,
                       STATUS_KEYS[static_cast<std::size_t>(state.status)], state.endWeek, state.subject);
}

// Refuses the whole text if one part is bad, rather than returning a half-filled state. The key
// may be in any case, but the status must match exactly.
std::optional<Scenario::State> Scenario::load(std::string_view text) {
    const TextFields fields(text);
    if (fields.size() < 5) return std::nullopt;
    const std::optional<Id> id = find(fields[0]);
    const auto start = fields.integer(1);
    const auto end = fields.integer(3);
    const auto status = std::find(STATUS_KEYS.begin(), STATUS_KEYS.end(), fields[2]);
    if (!id || !start || !end || status == STATUS_KEYS.end()) return std::nullopt;
    // An end week of -1 is valid: it is what a running scenario saves.
    if (*start < 0 || *start > Limits::MAX_WEEK || *end < -1 || *end > Limits::MAX_WEEK) return std::nullopt;
    State state;
    state.id = *id;
    state.startWeek = static_cast<std::int32_t>(*start);
    // The position among the keys becomes the enum value, so STATUS_KEYS must keep the order of
    // Status.
    state.status = static_cast<Status>(status - STATUS_KEYS.begin());
    state.endWeek = static_cast<std::int32_t>(*end);
    state.subject = std::string(fields.rest(4));
    return state;
}

}  // namespace backlot
