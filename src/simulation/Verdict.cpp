/*
 * Turns a movie's weekly causes into a short text with matching figures. Verdict::of sums the
 * causes over the explained weeks, splits them into helps and hurts, drops the small ones and
 * sorts the rest by size. It then words the largest with clause, which relies on the opening week
 * as openingOf saw it, and ends with the net result. Sums and comparisons run on whole thousandths
 * and are turned into millions for display, so that a fully explained gross matches exactly.
 */
#include "simulation/Verdict.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "movies/MovieGenre.h"
#include "movies/ProfitAndLoss.h"
#include "simulation/LoadedCauses.h"

namespace backlot {
namespace {

using Cause = GrossCauses::Cause;

// What the movie faced in its opening week, against the weeks played up to it.
struct Opening {
    std::int32_t movies = 0;  // 0 when the week was not recorded
    std::string leader;       // the name of the week's top movie when it was another one
    // quiet and crowded exclude each other, and all three stay false when the week was not
    // recorded.
    bool led = false, quiet = false, crowded = false;
    bool newFranchise = false;  // the movie opened its franchise, which had no fans yet
};

Opening openingOf(GameManager& gm, const Movie& movie) {
    Opening opening;
    // Set before the early return, because it is known even without a recorded opening week.
    opening.newFranchise = gm.movieManager.opensFranchise(movie);
    const std::vector<MarketWeek>& weeks = gm.movieManager.marketWeeks;
    const MarketWeek* week = gm.movieManager.getMarketWeek(movie.releaseWeek);
    if (week == nullptr) return opening;
    opening.movies = week->moviesInTheaters;
    opening.led = week->leaderID == movie.movieID;
    // The leader's name stays empty when this movie led or the leader can't be found; clause then
    // falls back to a general wording.
    if (const Movie* leader = gm.movieManager.getMovie(week->leaderID); leader != nullptr && !opening.led)
        opening.leader = leader->getName();
    std::vector<std::int32_t> counts;
    for (const MarketWeek& w : weeks) {
        // Relies on the weeks being stored in ascending order, as they are appended. The opening
        // week itself counts, later ones don't, so a verdict does not change as the game goes on.
        if (w.week > week->week) break;
        counts.push_back(w.moviesInTheaters);
    }
    // Finds the count at a given share of the sorted weeks; counts must not be empty, as size() -
    // 1 would wrap around. For nine weeks with 2 3 4 5 5 6 7 8 9 movies, 0.25 picks index 2 and
    // 0.75 index 6, so 4 or fewer is quiet and 7 or more crowded. Reordering counts does no harm,
    // because each call selects afresh.
    const auto at = [&](double share) {
        const auto k = static_cast<std::ptrdiff_t>(share * static_cast<double>(counts.size() - 1));
        std::nth_element(counts.begin(), counts.begin() + k, counts.end());
        return counts[static_cast<std::size_t>(k)];
    };
    const std::int32_t quiet = at(Verdict::QUIET_SHARE), busy = at(1 - Verdict::QUIET_SHARE);
    // With every week alike there is neither.
    opening.quiet = opening.movies <= quiet && opening.movies < busy;
    opening.crowded = opening.movies >= busy && opening.movies > quiet;
    return opening;
}

std::string lowered(std::string text) {
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The closing bracket belongs to the result; the caller has already written the opening one.
std::string films(std::int32_t count) { return std::to_string(count) + (count == 1 ? " film)" : " films)"); }

// Words one cause without its amount, which the caller appends. The text starts in lower case
// where it can, since the caller capitalizes whichever clause comes first. Checks run from the
// most specific wording to the most general.
std::string clause(Cause cause, bool helped, const Movie& movie, const Opening& opening) {
    // An unscored movie (below 0) is shown as 0, the same value the weekly gross used for it.
    const std::string review = "the reviews (" + std::to_string(std::max(movie.review, 0)) + ")";
    switch (cause) {
        case Cause::Floor: return "the budget floor (the minimum a film in theaters earns each week) carried it";
        case Cause::Competition:
            if (helped) {
                // Leading outranks a quiet week, so a movie that did both is said to have led.
                if (opening.led) return "led the box office in its opening week";
                if (opening.quiet) return "opened in a quiet week (" + films(opening.movies);
                return "faced lighter competition than usual";
            }
            if (opening.crowded) return "opened in a crowded week (" + films(opening.movies);
            if (!opening.leader.empty()) return opening.leader + " drew the crowds";
            return "faced heavier competition than usual";
        case Cause::Marketing:
            if (helped) return "the marketing reached a wide audience";
            // Causes are measured against the average film, so having no marketing counts as a
            // hurt and needs words of its own.
            return movie.marketing.empty() ? "it had no marketing" : "its marketing reached fewer people than most";
        case Cause::Genre:
            return lowered(MovieGenre::getGenreName(movie.genre)) + (helped ? " was in favour" : " was out of favour");
        case Cause::Season: return helped ? "the season gave it a lift" : "the season worked against it";
        case Cause::Decay:
            return helped ? "its audience held on longer than most" : "its audience fell off fast after the opening";
        case Cause::Stars: return helped ? "the stars drew a crowd" : "its cast drew fewer people than most";
        case Cause::Reviews: return review + (helped ? " kept it going" : " kept people away");
        case Cause::Franchise:
            if (helped) return "the franchise brought its fans";
            // The same hurt has three reasons, told apart in this order: no franchise, one without
            // fans yet, or one weaker than most.
            if (movie.franchiseID.empty()) return "it had no franchise to draw on";
            return opening.newFranchise ? "its franchise was new and had no fans yet" : "its franchise drew fewer fans than most";
        case Cause::RatingRuntime:
            return helped ? "its rating and runtime widened the audience" : "its rating and runtime narrowed the audience";
        case Cause::Luck: return helped ? "luck was on its side" : "luck was against it";
        default: return {};
    }
}

// Drops the sign; callers express it in words such as "Lost" or through signedMoney.
std::string money(double amount) { return fmt::format("${}", Helper::formatMoney(std::abs(amount))); }

std::string weeks(std::int32_t count) { return std::to_string(count) + (count == 1 ? " week" : " weeks"); }

// The net result: final once the movie has left theaters, "so far" while it plays.
std::string result(double net, const Movie& movie) {
    // Rounding first keeps a net of 0.0004 from reading as a profit of nothing.
    const bool even = Helper::round3(net) == 0;
    if (movie.stage != MovieStage::Stage::Release) {
        if (even) return "Broke even.";
        return fmt::format("{} {}.", net > 0 ? "Made" : "Lost", money(net));
    }
    std::string text = even ? "Broke even so far" : fmt::format("{} {} so far", net > 0 ? "Up" : "Down", money(net));
    if (movie.weeksLeft > 0) text += ", " + weeks(movie.weeksLeft) + " to go";
    return text + ".";
}

// Rounds a single amount in millions to whole thousandths, so 1.234 becomes 1234.
std::int64_t thousandths(double amount) { return std::llround(amount * 1000); }

}  // namespace

// An amount of 0 gets a plus.
std::string Verdict::signedMoney(double amount) { return fmt::format("{}{}", amount < 0 ? '-' : '+', money(amount)); }

std::array<std::int64_t, GrossCauses::COUNT> Verdict::totals(const MovieManager& movies, const Movie& movie,
                                                             std::int64_t* baseline) {
    // Indexed by the value of Cause, so a cause can be used directly to look up its sum.
    std::array<std::int64_t, GrossCauses::COUNT> sums{};
    std::int64_t base = 0;
    for (const GrossCauses& week : LoadedCauses::of(movies, movie)) {
        for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += week.amounts[k];
        base += week.baseline;
    }
    if (baseline != nullptr) *baseline = base;
    return sums;
}

Verdict Verdict::of(GameManager& gameManager, const Movie& movie) {
    Verdict verdict;
    // Without a grossed week there is nothing to explain, so the figures keep their defaults.
    if (movie.releaseWeek < 0 || movie.boxOffice.empty()) {
        verdict.text = "Not in theaters yet.";
        return verdict;
    }
    const ProfitAndLoss pl = ProfitAndLoss::of(gameManager, movie);
    const std::vector<GrossCauses>& causes = LoadedCauses::of(gameManager.movieManager, movie);
    std::int64_t baseline = 0;
    const auto sums = totals(gameManager.movieManager, movie, &baseline);
    std::int64_t explained = 0, gross = 0;
    for (const GrossCauses& week : causes) explained += week.total();
    // Rounded week by week, as the grosses behind the causes are; rounding the sum instead could
    // differ by a few thousandths and make a fully explained movie look partly explained.
    for (const BoxOffice& week : movie.boxOffice) gross += thousandths(week.amount);
    verdict.baseline = GrossCauses::money(baseline);
    verdict.explainedShare = gross > 0 ? std::min(1.0, static_cast<double>(explained) / static_cast<double>(gross)) : 0;

    // The causes worth naming, largest first. The floor is the same for every film and told only when
    // nothing else helped a profit.
    const double notable = std::max<double>(1, NOTABLE_SHARE * static_cast<double>(explained));
    std::vector<Cause> helps, hurts;
    for (std::size_t k = 0; k < sums.size(); ++k) {
        const auto cause = static_cast<Cause>(k);
        // The threshold is 5% of the explained gross: with 40,000 thousandths explained, a cause
        // needs 2,000. It is at least 1, which keeps causes with a sum of 0 out of both lists.
        if (cause == Cause::Floor || static_cast<double>(std::llabs(sums[k])) < notable) continue;
        (sums[k] > 0 ? helps : hurts).push_back(cause);
    }
    // Compares by size regardless of sign; with the stable sort, equal causes stay in enumeration
    // order.
    const auto byWeight = [&](Cause a, Cause b) { return std::llabs(sums[a]) > std::llabs(sums[b]); };
    std::stable_sort(helps.begin(), helps.end(), byWeight);
    std::stable_sort(hurts.begin(), hurts.end(), byWeight);

    const Opening opening = openingOf(gameManager, movie);
    std::vector<std::string> clauses;
    // Adds the clause and its figure together, which keeps named in the order of the sentence. The
    // key is kept as a view, so it must refer to text that outlives the verdict, such as a literal
    // or an entry of KEYS.
    const auto name = [&](std::string text, std::string_view key, double amount) {
        clauses.push_back(std::move(text) + " (" + signedMoney(amount) + ")");
        verdict.named.push_back({key, amount});
    };
    const auto take = [&](const std::vector<Cause>& list, bool helped, std::size_t count) {
        for (std::size_t k = 0; k < std::min(count, list.size()); ++k)
            name(clause(list[k], helped, movie, opening), GrossCauses::KEYS[list[k]], GrossCauses::money(sums[list[k]]));
    };
    // A loss opens with what it cost when the gross never covered that, or with the talent's points when
    // it did, then its two largest hurts and its largest help; a profit the other way round.
    const bool lost = Helper::round3(pl.net) < 0;
    const double total = movie.totalBoxOffice();
    // Rounded like the closing result, so both agree on what is a loss. If a movie cost 50 and
    // grossed 40, the cost is named with -50. If it grossed 60 and the studio's share was 45, the
    // points are named with -15.
    if (lost) {
        if (total < pl.cost()) {
            // Added without the name helper, which would repeat the amount in brackets.
            clauses.push_back("cost " + money(pl.cost()));
            verdict.named.push_back({"cost", -pl.cost()});
        } else {
            name("the talent's points took their share", "points", pl.studioShare - total);
        }
        // Without recorded causes both lists are empty, and the cost or the points stand alone.
        take(hurts, false, 2);
        take(helps, true, 1);
    } else if (!causes.empty()) {
        take(helps, true, 2);
        // Reached when no cause helped enough to be notable, so that a profit still gets a reason.
        if (helps.empty()) name(clause(Cause::Floor, true, movie, opening), GrossCauses::KEYS[Cause::Floor],
                                GrossCauses::money(sums[Cause::Floor]));
        take(hurts, false, 1);
    }

    std::string text;
    if (causes.empty()) text = "Released before this save kept the reasons of its grosses.";
    std::string told;
    for (const std::string& c : clauses) told += (told.empty() ? "" : "; ") + c;
    if (!told.empty()) {
        // The clauses are joined by semicolons into one sentence, so the first letter alone is
        // raised.
        told[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(told[0])));
        text += (text.empty() ? "" : " ") + told + ".";
    }
    if (!causes.empty() && explained < gross)
        text += " Explained for its last " + weeks(static_cast<std::int32_t>(causes.size())) + ", " +
                money(GrossCauses::money(explained)) + " of " + money(GrossCauses::money(gross)) + ".";
    // The net result closes the text in all cases, even when no clause was found.
    verdict.text = text + (text.empty() ? "" : " ") + result(pl.net, movie);
    return verdict;
}

}  // namespace backlot
