#include "simulation/GrossAttribution.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numeric>

namespace backlot {
namespace {

using Cause = GrossCauses::Cause;

struct Factor {
    Cause cause;
    double value, neutral;
};

// The logarithmic mean of two positive amounts.
double logMean(double a, double b) {
    const double d = std::log(a) - std::log(b);
    return std::fabs(d) < 1e-12 ? a : (a - b) / d;
}

}  // namespace

// The market gross is 10 × share × trend × decay × season × rating × runtime × luck × (reach + franchise +
// stars + reviews). The baseline is the same movie with every multiplier at its neutral value; it is split
// between marketing, franchise, stars and reviews in proportion to their terms of the sum. The change from
// the baseline to the actual market gross is shared between the multipliers by their log-change
// (logarithmic mean Divisia index): cause i gets L(M, B) × ln(g_i / neutral_i), which adds up to M − B
// exactly, does not depend on the order of the factors, and is zero for a factor at its neutral value.
// The floor is its own cause. The amounts are then rounded to thousandths and the few units of rounding
// left over given to the largest causes, so that they add up to the recorded gross.
GrossCauses GrossAttribution::explain(const GrossBreakdown& b) {
    std::array<double, GrossCauses::COUNT> exact{};
    exact[Cause::Floor] = b.floor;

    const double sum = b.reach + b.franchiseTerm + b.starTerm + b.reviewTerm;
    const std::array<Factor, 6> factors = {{
        {Cause::Competition, b.marketShare, NEUTRAL_SHARE},
        {Cause::Genre, b.trend, NEUTRAL_TREND},
        {Cause::Decay, b.decay, 1.0},
        {Cause::Season, b.seasonalMultiplier, 1.0},
        {Cause::RatingRuntime, b.ratingFactor * b.runtimeFactor, 1.0},
        {Cause::Luck, b.noise, NEUTRAL_LUCK},
    }};
    if (sum > 0) {
        const double scale = 10 * NEUTRAL_SHARE * NEUTRAL_TREND * NEUTRAL_LUCK;
        const double baseline = scale * sum;
        exact[Cause::Marketing] = scale * b.reach;
        exact[Cause::Franchise] = scale * b.franchiseTerm;
        exact[Cause::Stars] = scale * b.starTerm;
        exact[Cause::Reviews] = scale * b.reviewTerm;
        const double market = b.marketGross;
        if (market > 0) {
            const double mean = logMean(market, baseline);
            for (const Factor& f : factors)
                if (f.value != f.neutral) exact[f.cause] += mean * std::log(f.value / f.neutral);
        } else {
            // A factor of zero wiped the week out: the zero factors share the loss of the whole baseline.
            const auto zeros = std::count_if(factors.begin(), factors.end(), [](const Factor& f) { return f.value <= 0; });
            for (const Factor& f : factors)
                if (f.value <= 0) exact[f.cause] -= baseline / static_cast<double>(std::max<std::ptrdiff_t>(zeros, 1));
        }
    }

    return settle(b.week, exact, b.gross);
}

GrossCauses GrossAttribution::settle(int week, std::array<double, GrossCauses::COUNT> exact, double gross) {
    GrossCauses causes;
    causes.week = week;
    for (std::size_t k = 0; k < exact.size(); ++k) {
        if (!std::isfinite(exact[k])) exact[k] = 0;
        causes.amounts[k] = std::llround(exact[k] * 1000);
    }
    std::int64_t left = std::llround(gross * 1000) - causes.total();
    if (left == 0) return causes;
    // The rounding left over goes one unit at a time to the largest causes; a cause that is exactly
    // zero (a neutral factor) gets none.
    std::array<std::size_t, GrossCauses::COUNT> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return std::fabs(exact[x]) > std::fabs(exact[y]); });
    const std::size_t nonZero = static_cast<std::size_t>(
        std::count_if(exact.begin(), exact.end(), [](double v) { return v != 0; }));
    if (nonZero == 0) {
        causes.amounts[Cause::Floor] += left;
        return causes;
    }
    const auto n = static_cast<std::int64_t>(nonZero);
    for (std::size_t k = 0; k < nonZero; ++k)
        causes.amounts[order[k]] += left / n + (static_cast<std::int64_t>(k) < std::abs(left % n) ? (left > 0 ? 1 : -1) : 0);
    return causes;
}

}  // namespace backlot
