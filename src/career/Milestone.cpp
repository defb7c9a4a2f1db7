/*
 * Builds the list of achievements as data: a saved key, two texts and a test to be run later
 * against a game and its career. The tests keep no tallies; the helpers go through the studio's
 * films afresh at each call, so a test tells whether its condition holds now, not whether it once
 * did. Award entries are generated from the game's shows and star entries from a table, while the
 * rest are written out one by one. Money is counted in millions.
 */
#include "career/Milestone.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "career/Career.h"
#include "career/CareerFigures.h"
#include "core/Founding.h"
#include "core/GameManager.h"
#include "core/Limits.h"
#include "movies/Movie.h"
#include "movies/MovieGenre.h"
#include "movies/ProfitAndLoss.h"
#include "simulation/AwardManager.h"
#include "studios/Studio.h"

namespace backlot {

namespace {

using Films = std::vector<const Movie*>;

// Stops at the first film that passes; with no films the answer is false.
bool anyFilm(GameManager& gm, const std::function<bool(const Movie&)>& test) {
    const Films films = CareerFigures::films(gm);
    return std::any_of(films.begin(), films.end(), [&](const Movie* m) { return test(*m); });
}

// Both halves are needed: a film with a release week but no box office entry yet does not count as
// released.
bool released(const Movie& movie) { return movie.releaseWeek >= 0 && !movie.boxOffice.empty(); }

int releasedCount(GameManager& gm) {
    int n = 0;
    for (const Movie* movie : CareerFigures::films(gm)) n += released(*movie) ? 1 : 0;
    return n;
}

// In millions, so the $1 B milestone compares this sum with 1000.
double careerGross(GameManager& gm) {
    double total = 0;
    for (const Movie* movie : CareerFigures::films(gm)) total += movie->totalBoxOffice();
    return total;
}

// Integer division drops the unfinished year: one week short of ten full years still gives 9.
int yearsSinceFounding(GameManager& gm) {
    return (gm.gameInfo.week - Founding::START_WEEK) / Limits::WEEKS_PER_YEAR;
}

// The order of the tests matters: the count goes up only for a released film that has a franchise.
// With films of franchises A, B, A, A the counts run 1, 1, 2, 3, and the last one returns true.
bool trilogy(GameManager& gm) {
    std::map<std::string, int> counts;
    for (const Movie* movie : CareerFigures::films(gm)) {
        if (!movie->franchiseID.empty() && released(*movie) && ++counts[movie->franchiseID] >= 3) return true;
    }
    return false;
}

// The set holds each genre once, so further films in a genre add nothing, and its size reaches
// COUNT only when no genre is left out.
bool everyGenre(GameManager& gm) {
    std::set<std::int32_t> genres;
    for (const Movie* movie : CareerFigures::films(gm)) {
        if (released(*movie)) genres.insert(static_cast<std::int32_t>(movie->genre));
    }
    return static_cast<int>(genres.size()) >= MovieGenre::COUNT;
}

// The stars a prestige level stands for, as a title and a line.
struct StarStep {
    // Prestige level in half stars: 2 is one star, 7 is three and a half, 10 is five.
    int level;
    const char* key;
    const char* title;
    const char* text;
};
constexpr std::array<StarStep, 9> STAR_STEPS = {{
    {2, "stars-1", "First Star", "The trade papers give the lot its first star."},
    {3, "stars-1.5", "Someone to Watch", "One and a half stars: agents start returning calls."},
    {4, "stars-2", "Two on the Door", "Two stars of prestige, painted on the gate."},
    {5, "stars-2.5", "Halfway to Legend", "Two and a half stars: half the way to the top."},
    {6, "stars-3", "Three-Star Lot", "Three stars: a name audiences know."},
    {7, "stars-3.5", "A Known Quantity", "Three and a half stars: the premieres sell out."},
    {8, "stars-4", "Four-Star Studio", "Four stars: talent asks to work here."},
    {9, "stars-4.5", "Almost Golden", "Four and a half stars: one step from the summit."},
    {10, "stars-5", "Five-Star Legend", "Five stars: the most admired lot in town."},
}};

}  // namespace

// The tests capture nothing but a show number or a level, by value, and get the game as an
// argument. The list can therefore outlive this call, and a test reads the game it is handed
// rather than the one the list was built for.
std::vector<Milestone> Milestone::all(GameManager& gm) {
    std::vector<Milestone> list;
    auto add = [&](std::string key, std::string title, std::string text, std::function<bool(GameManager&, const Career&)> test) {
        list.push_back({std::move(key), std::move(title), std::move(text), std::move(test)});
    };
    add("first-release", "Opening Night", "The studio's first film reaches theaters.",
        [](GameManager& g, const Career&) { return releasedCount(g) >= 1; });
    // The net must be above zero, so a film that just breaks even does not earn this.
    add("first-profit", "In the Black", "A film of ours earns back more than it cost.", [](GameManager& g, const Career&) {
        return anyFilm(g, [&](const Movie& m) { return released(m) && ProfitAndLoss::of(g, m).net > 0; });
    });
    add("gross-100", "Nine Figures", "One film grosses $100 M.",
        [](GameManager& g, const Career&) { return anyFilm(g, [](const Movie& m) { return m.totalBoxOffice() >= 100; }); });
    add("gross-500", "Half a Billion", "One film grosses $500 M.",
        [](GameManager& g, const Career&) { return anyFilm(g, [](const Movie& m) { return m.totalBoxOffice() >= 500; }); });
    add("career-1b", "Billion-Dollar Lot", "Our films have grossed $1 B in all.",
        [](GameManager& g, const Career&) { return careerGross(g) >= 1000; });
    add("review-80", "Critics' Pick", "A film of ours is reviewed 80 or better.",
        [](GameManager& g, const Career&) { return anyFilm(g, [](const Movie& m) { return m.review >= 80; }); });
    add("review-95", "Near Perfect", "A film of ours is reviewed 95 or better.",
        [](GameManager& g, const Career&) { return anyFilm(g, [](const Movie& m) { return m.review >= 95; }); });
    add("releases-10", "Busy Lot", "Ten films released.", [](GameManager& g, const Career&) { return releasedCount(g) >= 10; });
    add("releases-50", "Dream Factory", "Fifty films released.", [](GameManager& g, const Career&) { return releasedCount(g) >= 50; });
    // The show's position goes into the saved keys ("nominated-0", "won-0"). Putting the shows in
    // another order would tie keys already saved to different shows.
    for (std::int32_t show = 0; show < static_cast<std::int32_t>(gm.awardManager.awards.size()); ++show) {
        const std::string name = gm.awardManager.awards[static_cast<std::size_t>(show)].name;
        // The flag passed to awards chooses what is counted: false for nominations, true for wins.
        add(fmt::format("nominated-{}", show), fmt::format("{} Nominee", name),
            fmt::format("Our first nomination at the {}.", name),
            [show](GameManager& g, const Career&) { return CareerFigures::awards(g, -1, false, show) > 0; });
        add(fmt::format("won-{}", show), fmt::format("{} Winner", name), fmt::format("Our first win at the {}.", name),
            [show](GameManager& g, const Career&) { return CareerFigures::awards(g, -1, true, show) > 0; });
    }
    add("best-picture", "Best of the Year", "A film of ours wins Best Picture.", [](GameManager& g, const Career&) {
        for (std::int32_t show = 0; show < static_cast<std::int32_t>(g.awardManager.awards.size()); ++show)
            if (CareerFigures::won(g, show, AwardInfo::Category::Picture)) return true;
        return false;
    });
    for (const StarStep& step : STAR_STEPS) {
        const int level = step.level;
        // Levels are compared with "at least", so a studio that jumps from level 2 to 5 passes the
        // tests for 3, 4 and 5 together and no step is left behind.
        add(step.key, step.title, step.text, [level](GameManager& g, const Career&) {
            return g.gameInfo.studio != nullptr && g.gameInfo.studio->prestige >= level;
        });
    }
    add("trilogy", "Part Three", "Three films of one franchise released.", [](GameManager& g, const Career&) { return trilogy(g); });
    add("every-genre", "Full Repertoire", "A film released in every genre.",
        [](GameManager& g, const Career&) { return everyGenre(g); });
    add("decade", "Ten Years On", "The studio has lasted a decade.",
        [](GameManager& g, const Career&) { return yearsSinceFounding(g) >= 10; });
    add("quarter-century", "Silver Anniversary", "Twenty-five years in business.",
        [](GameManager& g, const Career&) { return yearsSinceFounding(g) >= 25; });
    // Before there is a last review the test is simply false; after that, only the latest review
    // counts.
    add("full-board", "Clean Sweep", "Every one of a year's three goals met.",
        [](GameManager&, const Career& c) { return c.lastReview && c.lastReview->met() == Board::GOAL_COUNT; });
    add("board-favourite", "The Board's Darling", "Board confidence reaches 90.",
        [](GameManager&, const Career& c) { return c.confidence >= 90; });
    add("cash-1b", "Deep Vaults", "A billion in the bank.",
        [](GameManager& g, const Career&) { return g.gameInfo.studio != nullptr && g.gameInfo.studio->cash >= 1000; });
    return list;
}

}  // namespace backlot
