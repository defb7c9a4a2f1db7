/*
 * Reduces one weekly gross to a few rounded integers and later rebuilds a full breakdown from
 * them. Keeping takes the week's luck, trend, reach and floor from the exact breakdown and the
 * movie's own star, franchise and review figures from the caller. Rebuilding joins those integers
 * with the week's market totals, the movie and the recorded gross. The decay is solved last,
 * because it needs the product of the other factors.
 */
#include "simulation/GrossFactors.h"

#include <algorithm>
#include <cmath>

#include "core/Helper.h"
#include "movies/Movie.h"
#include "simulation/TicketSalesSimulation.h"

namespace backlot {
namespace {

// The units of the fields (see GrossFactors::Field).
constexpr double LOG_UNITS = 1000;
constexpr double TREND_UNITS = 1000;
constexpr double MONEY_UNITS = 1000;

// A value that is not finite becomes 0, so a noise of 0, whose logarithm is minus infinity, reads
// back as a factor of 1. The clamp to ±2e9 keeps the cast inside the 32-bit range.
std::int32_t rounded(double value, double units) {
    const double scaled = std::round(value * units);
    return std::isfinite(scaled) ? static_cast<std::int32_t>(std::clamp(scaled, -2e9, 2e9)) : 0;
}

// pool × own / total, or nothing when the total is 0 (no movie in theaters brings anything to it).
double relativeTerm(double pool, double own, std::int64_t total) {
    return total == 0 ? 0.0 : pool * own / static_cast<double>(total);
}

}  // namespace

GrossFactors GrossFactors::keep(const GrossBreakdown& b, double starPower, double franchisePopularity, double review) {
    GrossFactors f;
    f.week = b.week;
    // A noise of 0.87 has the logarithm -0.1393, is kept as -139 and comes back as exp(-0.139),
    // about 0.8702.
    f.values[Luck] = rounded(std::log(b.noise), LOG_UNITS);
    f.values[Trend] = rounded(b.trend, TREND_UNITS);
    f.values[Reach] = rounded(b.reach, MONEY_UNITS);
    f.values[Floor] = rounded(b.floor, MONEY_UNITS);
    f.values[StarPower] = rounded(starPower, 1);
    f.values[FranchisePopularity] = rounded(franchisePopularity, 1);
    f.values[Review] = rounded(review, 1);
    return f;
}

GrossBreakdown GrossFactors::breakdown(const MarketWeek& market, const Movie& movie, double gross,
                                       bool opensFranchise) const {
    GrossBreakdown b;
    b.week = week;
    b.moviesInTheaters = market.moviesInTheaters;
    b.reach = values[Reach] / MONEY_UNITS;
    b.reachTotal = static_cast<double>(market.reachTotal) / MarketWeek::REACH_UNITS;
    b.marketShare = b.reachTotal > 0 ? std::min(b.reach / b.reachTotal, 0.6) : 0.0;
    b.trend = values[Trend] / TREND_UNITS;
    b.franchiseTerm = relativeTerm(market.franchisePool(), values[FranchisePopularity], market.franchiseTotal);
    b.starTerm = relativeTerm(market.starPool(), values[StarPower], market.starTotal);
    b.reviewTerm = relativeTerm(market.reviewPool(), values[Review], market.reviewTotal);
    b.seasonalMultiplier = TicketSalesSimulation::getMultiplier(movie, Helper::getWeek(week));
    b.ratingFactor = TicketSalesSimulation::getRatingFactor(movie);
    b.runtimeFactor = TicketSalesSimulation::getRuntimeFactor(movie);
    b.noise = std::exp(values[Luck] / LOG_UNITS);
    b.floor = values[Floor] / MONEY_UNITS;
    b.gross = gross;
    b.weeksOut = week - movie.releaseWeek;
    b.averageReach = market.averageReach();
    b.averageTrend = market.averageTrend();
    // pool × average / total is pool / N whenever the total is not 0.
    const auto share = [&](double pool, std::int64_t total) {
        // With four movies the star pool is 16, so the average movie's star term is 4.
        return total == 0 || market.moviesInTheaters <= 0 ? 0.0 : pool / market.moviesInTheaters;
    };
    b.averageFranchiseTerm = share(market.franchisePool(), market.franchiseTotal);
    b.averageStarTerm = share(market.starPool(), market.starTotal);
    b.averageReviewTerm = share(market.reviewPool(), market.reviewTotal);
    b.typicalCrowding = market.typicalCrowding;
    b.averageSeason = market.averageSeason();
    b.averageRatingRuntime = market.averageRatingRuntime();
    b.opensFranchise = opensFranchise;
    // The formula with the decay left out, since the decay is worked out from it below.
    const double undecayed = b.marketShare * b.trend * (b.reach + b.franchiseTerm + b.starTerm + b.reviewTerm) *
                             b.seasonalMultiplier * b.ratingFactor * b.runtimeFactor * b.noise * 10;
    // With a gross of 5, a floor of 1 and 8 undecayed, the decay is 4 / 8 = 0.5 and the market
    // gross comes back as 4. When nothing is undecayed the decay stays 1, which avoids a division
    // by zero.
    if (week != movie.releaseWeek && undecayed > 0) b.decay = std::max(gross - b.floor, 0.0) / undecayed;
    b.base = b.marketShare * b.trend * b.decay * (b.reach + b.franchiseTerm + b.starTerm + b.reviewTerm);
    b.marketGross = undecayed * b.decay;
    return b;
}

}  // namespace backlot
