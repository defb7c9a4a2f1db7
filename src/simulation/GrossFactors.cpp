#include "simulation/GrossFactors.h"

#include <algorithm>
#include <cmath>

namespace backlot {
namespace {

constexpr double LOG_UNITS = 10000;
constexpr double TREND_UNITS = 10000;
constexpr double MONEY_UNITS = 1000;

std::int32_t rounded(double value, double units) {
    const double scaled = std::round(value * units);
    return std::isfinite(scaled) ? static_cast<std::int32_t>(std::clamp(scaled, -2e9, 2e9)) : 0;
}

// A multiplier of 0 or below has no logarithm: it is kept as the smallest one the units hold.
std::int32_t logOf(double factor) { return factor > 0 ? rounded(std::log(factor), LOG_UNITS) : rounded(-2e5, 1); }

double fromLog(std::int32_t value) { return std::exp(value / LOG_UNITS); }

// pool × own / total, or nothing when the total is 0 (no movie in theaters brings anything to it).
double relativeTerm(double pool, double own, std::int64_t total) {
    return total == 0 ? 0.0 : pool * own / static_cast<double>(total);
}

}  // namespace

GrossFactors GrossFactors::keep(const GrossBreakdown& b, double starPower, double franchisePopularity, double review) {
    GrossFactors f;
    f.week = b.week;
    f.values[Decay] = logOf(b.decay);
    f.values[Luck] = logOf(b.noise);
    f.values[Season] = logOf(b.seasonalMultiplier);
    f.values[RatingRuntime] = logOf(b.ratingFactor * b.runtimeFactor);
    f.values[Trend] = rounded(b.trend, TREND_UNITS);
    f.values[Reach] = rounded(b.reach, MONEY_UNITS);
    f.values[Floor] = rounded(b.floor, MONEY_UNITS);
    f.values[StarPower] = rounded(starPower, 1);
    f.values[FranchisePopularity] = rounded(franchisePopularity, 1);
    f.values[Review] = rounded(review, 1);
    return f;
}

GrossBreakdown GrossFactors::breakdown(const MarketWeek& market, double gross) const {
    GrossBreakdown b;
    b.week = week;
    b.moviesInTheaters = market.moviesInTheaters;
    b.reach = values[Reach] / MONEY_UNITS;
    b.reachTotal = static_cast<double>(market.reachTotal) / MONEY_UNITS;
    b.marketShare = b.reachTotal > 0 ? std::min(b.reach / b.reachTotal, 0.6) : 0.0;
    b.trend = values[Trend] / TREND_UNITS;
    b.decay = fromLog(values[Decay]);
    b.franchiseTerm = relativeTerm(market.franchisePool(), values[FranchisePopularity], market.franchiseTotal);
    b.starTerm = relativeTerm(market.starPool(), values[StarPower], market.starTotal);
    b.reviewTerm = relativeTerm(market.reviewPool(), values[Review], market.reviewTotal);
    b.base = b.marketShare * b.trend * b.decay * (b.reach + b.franchiseTerm + b.starTerm + b.reviewTerm);
    b.seasonalMultiplier = fromLog(values[Season]);
    b.ratingFactor = fromLog(values[RatingRuntime]);
    b.noise = fromLog(values[Luck]);
    b.marketGross = b.base * b.seasonalMultiplier * b.ratingFactor * b.noise * 10;
    b.floor = values[Floor] / MONEY_UNITS;
    b.gross = gross;
    return b;
}

}  // namespace backlot
