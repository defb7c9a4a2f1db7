#include "simulation/LoadedCauses.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "simulation/GrossAttribution.h"
#include "simulation/GrossFactors.h"

namespace backlot {
namespace {

// How far the gross the factors make may be from the recorded one: the factors are rounded, so they
// make it only to within a few thousandths of itself. Only a release week can miss it: the decay of the
// weeks after is the one that makes their gross.
constexpr double RELATIVE_SLACK = 0.01;
constexpr double ABSOLUTE_SLACK = 0.002;

// The causes of the movie's first `count` factors, from the market weeks of `movies`; false when one has no
// recorded gross or market week, or does not make the recorded gross.
bool explain(const MovieManager& movies, const Movie& movie, std::size_t count, std::vector<GrossCauses>& out) {
    const std::vector<MarketWeek>& market = movies.marketWeeks;
    const bool opensFranchise = movies.opensFranchise(movie);
    out.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const GrossFactors& f = movie.grossFactors[k];
        const std::int64_t index = static_cast<std::int64_t>(f.week) - movie.releaseWeek;
        if (movie.releaseWeek < 0 || index < 0 || index >= static_cast<std::int64_t>(movie.boxOffice.size()))
            return false;
        const auto week = std::lower_bound(market.begin(), market.end(), f.week,
                                           [](const MarketWeek& m, std::int32_t w) { return m.week < w; });
        // A week kept before the average film was has nothing to measure against.
        if (week == market.end() || week->week != f.week || !week->averaged()) return false;
        const double gross = movie.boxOffice[static_cast<std::size_t>(index)].amount;
        const GrossBreakdown b = f.breakdown(*week, movie, gross, opensFranchise);
        if (!(std::fabs(b.floor + b.marketGross - gross) <= ABSOLUTE_SLACK + RELATIVE_SLACK * std::fabs(gross)))
            return false;
        out.push_back(GrossAttribution::explain(b));
    }
    return true;
}

// Works the loaded factors' causes out into the movie, which has no others while it has loaded factors
// to explain; false (and the movie as it was) when they cannot be.
bool explainLoaded(const MovieManager& movies, const Movie& movie) {
    std::vector<GrossCauses> causes;
    if (!explain(movies, movie, std::min<std::size_t>(movie.unexplained, movie.grossFactors.size()), causes))
        return false;
    movie.grossCauses = std::move(causes);
    movie.unexplained = 0;
    return true;
}

}  // namespace

const std::vector<GrossCauses>& LoadedCauses::of(const MovieManager& movies, const Movie& movie) {
    // Factors that cannot be explained are tried again when asked again, with the same answer: only the
    // simulation, which owns the factors, drops them.
    if (movie.unexplained > 0) explainLoaded(movies, movie);
    return movie.grossCauses;
}

void LoadedCauses::settle(const MovieManager& movies, Movie& movie) {
    if (movie.unexplained == 0 || explainLoaded(movies, movie)) return;
    movie.grossFactors.erase(movie.grossFactors.begin(),
                             movie.grossFactors.begin() +
                                 static_cast<std::ptrdiff_t>(std::min<std::size_t>(movie.unexplained, movie.grossFactors.size())));
    movie.unexplained = 0;
}

}  // namespace backlot
