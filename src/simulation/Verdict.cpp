/*
 * Sums up a movie's run in a sentence or two: what helped or hurt it most, then the money made or
 * lost. The weekly causes are added up per cause, small ones are dropped, and the rest are split
 * by sign and ranked by size. The heaviest become clauses, with details of the opening week where
 * competition is the cause. Everything is computed from the stored records at each call, and the
 * movie itself is passed as const.
 */
#include "simulation/Verdict.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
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

// What the movie faced in its opening week.
struct Opening {
    std::int32_t movies = 0;  // 0 when the week was not recorded
    std::string leader;  // the name of the week's top movie when it was another one
    bool led = false;
};

// The leader's name stays empty when this movie led the week itself or the leading movie can't be
// found.
Opening openingOf(GameManager& gm, const Movie& movie) {
    Opening opening;
    const MarketWeek* week = gm.movieManager.getMarketWeek(movie.releaseWeek);
    if (week == nullptr) return opening;
    opening.movies = week->moviesInTheaters;
    opening.led = week->leaderID == movie.movieID;
    if (const Movie* leader = gm.movieManager.getMovie(week->leaderID); leader != nullptr && !opening.led)
        opening.leader = leader->getName();
    return opening;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Adds only the closing bracket; the caller's text has already opened it.
std::string films(std::int32_t count) { return std::to_string(count) + (count == 1 ? " film)" : " films)"); }

std::string clause(Cause cause, bool helped, const Movie& movie, const Opening& opening) {
    switch (cause) {
        case Cause::Competition:
            // The order of these tests matters: leading the week beats any remark on its size, and
            // an unrecorded week (0 movies) must be caught before the CROWDED test, or it would
            // read as a quiet week with 0 films.
            if (helped) {
                if (opening.led) return "led the box office in its opening week";
                if (opening.movies == 0) return "drew a large share of the audience";
                if (opening.movies < Verdict::CROWDED) return "opened in a quiet week (" + films(opening.movies);
                return "stood out in a crowded week (" + films(opening.movies);
            }
            if (opening.movies >= Verdict::CROWDED) return "opened in a crowded week (" + films(opening.movies);
            // Reached when the week was not crowded or not recorded; without a leader's name the
            // general wording below is used.
            if (!opening.leader.empty()) return opening.leader + " drew the crowds";
            return "won only a small share of the audience";
        case Cause::Marketing: return "the marketing reached a wide audience";
        case Cause::Genre:
            return lowered(MovieGenre::getGenreName(movie.genre)) + (helped ? " was in favour" : " was out of favour");
        case Cause::Season: return helped ? "the season gave it a lift" : "the season worked against it";
        case Cause::Stars: return "the stars drew a crowd";
        case Cause::Reviews: return "the reviews (" + std::to_string(std::max(movie.review, 0)) + ") kept it going";
        case Cause::Franchise: return "the franchise brought its fans";
        case Cause::RatingRuntime:
            return helped ? "its rating and runtime widened the audience" : "its rating and runtime narrowed the audience";
        case Cause::Luck: return helped ? "luck was on its side" : "luck was against it";
        // Floor and Decay have no wording here; of() filters them out before it asks for clauses.
        default: return {};
    }
}

std::string result(double net) {
    // Tested on the rounded amount, so a tiny remainder is not reported as a profit or loss of
    // nothing.
    if (Helper::round3(net) == 0) return "Broke even.";
    // The word carries the sign, so the amount is printed without it.
    return (net > 0 ? "Made $" : "Lost $") + Helper::formatMoney(std::abs(net)) + ".";
}

}  // namespace

std::array<std::int64_t, GrossCauses::COUNT> Verdict::totals(const MovieManager& movies, const Movie& movie) {
    // The braces set every sum to 0, so a movie without recorded causes gives all zeros.
    std::array<std::int64_t, GrossCauses::COUNT> sums{};
    for (const GrossCauses& week : LoadedCauses::of(movies, movie))
        for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += week.amounts[k];
    return sums;
}

std::string Verdict::of(GameManager& gameManager, const Movie& movie) {
    if (movie.releaseWeek < 0 || movie.boxOffice.empty()) return "Not in theaters yet.";
    const double net = ProfitAndLoss::of(gameManager, movie).net;
    const std::vector<GrossCauses>& causes = LoadedCauses::of(gameManager.movieManager, movie);
    // The movie has grosses but no causes for them, so only the money can be told.
    if (causes.empty()) return "Released before this save kept the reasons of its grosses. " + result(net);

    // The floor and the weeks since release are the same story for every movie, so they are not told.
    const auto sums = totals(gameManager.movieManager, movie);
    std::int64_t gross = 0;
    for (const GrossCauses& week : causes) gross += week.total();
    // A cause must reach this share of the whole gross to be mentioned. The minimum of 1 also
    // drops causes that add up to 0, so the sign test below never meets a zero.
    const double notable = std::max<double>(1, NOTABLE_SHARE * static_cast<double>(gross));
    std::vector<Cause> helps, hurts;
    for (std::size_t k = 0; k < sums.size(); ++k) {
        const auto cause = static_cast<Cause>(k);
        if (cause == Cause::Floor || cause == Cause::Decay) continue;
        if (static_cast<double>(std::llabs(sums[k])) < notable) continue;
        (sums[k] > 0 ? helps : hurts).push_back(cause);
    }
    // Compares sizes without sign, so a hurt of -50 ranks before one of -20. The stable sort
    // leaves equal causes in enumeration order, which keeps the text the same from call to call.
    const auto byWeight = [&](Cause a, Cause b) { return std::llabs(sums[a]) > std::llabs(sums[b]); };
    std::stable_sort(helps.begin(), helps.end(), byWeight);
    std::stable_sort(hurts.begin(), hurts.end(), byWeight);

    // A loss is told by its two largest hurts and then its largest help; a profit the other way round.
    const Opening opening = openingOf(gameManager, movie);
    const bool lost = net < 0;
    std::vector<std::string> clauses;
    const auto take = [&](const std::vector<Cause>& causes, bool helped, std::size_t count) {
        // A list shorter than count is taken whole; an empty one adds nothing.
        for (std::size_t k = 0; k < std::min(count, causes.size()); ++k)
            clauses.push_back(clause(causes[k], helped, movie, opening));
    };
    // A profit with helps Stars and Season and the hurt Luck reads "The stars drew a crowd; the
    // season gave it a lift; luck was against it." and then the amount.
    take(lost ? hurts : helps, !lost, 2);
    take(lost ? helps : hurts, lost, 1);
    // Besides skipping an empty sentence, this guarantees that text has a first character to
    // capitalise below.
    if (clauses.empty()) return result(net);
    std::string text;
    for (const std::string& c : clauses) text += (text.empty() ? "" : "; ") + c;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ". " + result(net);
}

}  // namespace backlot
