#include "simulation/GrossAttribution.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numeric>

#include "simulation/TicketSalesSimulation.h"

namespace backlot {
namespace {

using Cause = GrossCauses::Cause;

// exp of the mean of ln x for x drawn evenly from [low, high].
double geometricMean(double low, double high) {
    const auto integral = [](double x) { return x * std::log(x) - x; };
    return std::exp((integral(high) - integral(low)) / (high - low));
}

}  // namespace

double GrossAttribution::neutralLuck() {
    static const double luck = geometricMean(TicketSalesSimulation::LUCK_LOW, TicketSalesSimulation::LUCK_HIGH);
    return luck;
}

double GrossAttribution::logMean(double a, double b) {
    const double d = std::log(a) - std::log(b);
    return std::fabs(d) < 1e-12 ? a : (a - b) / d;
}

double GrossAttribution::neutralDecay() {
    static const double decay = geometricMean(TicketSalesSimulation::DECAY_LOW, TicketSalesSimulation::DECAY_HIGH);
    return decay;
}

// The market gross is 10 × share × trend × decay × season × rating × runtime × luck × (reach + franchise +
// stars + reviews), plus the budget floor. The baseline is the same product for the average film in theaters
// that week: the week's average reach, genre popularity, season multiplier, rating × runtime factor and
// franchise, star and review terms, the share of the audience an average film has in a typical week so far (one
// over the typical crowding), the usual fall-off for as many weeks out and the typical luck. Each factor's
// cause is its log-ratio to that neutral value times the logarithmic mean of the market gross and the baseline
// (logarithmic mean Divisia index), so the causes add up to market gross − baseline exactly, do not depend on
// the order of the factors, and are 0 for a factor at its neutral value. The share is split in two: what the
// film's reach won against the share an average film would have won in its place (marketing, the share cap
// included), and that share against the typical week's (competition, the other films' reach: the film's own is
// left out, so that its marketing does not read as competition). The sum's cause is shared between its four
// terms by their differences from the average film's, except that a film that opened its franchise brought no
// fans to it: the franchise's popularity is what the film's own reviews won it during its run, so a franchise
// term above the average film's counts as the reviews'. The floor is its own cause. The amounts are rounded to
// thousandths and the few units of rounding left over given to the largest causes, so that the baseline and the
// causes add up to the recorded gross.
GrossCauses GrossAttribution::explain(const GrossBreakdown& b) {
    std::array<double, GrossCauses::COUNT> exact{};
    exact[Cause::Floor] = b.floor;

    const double sum = b.reach + b.franchiseTerm + b.starTerm + b.reviewTerm;
    const double averageSum = b.averageReach + b.averageFranchiseTerm + b.averageStarTerm + b.averageReviewTerm;
    const double usualDecay = std::pow(neutralDecay(), std::max(b.weeksOut, 0));
    double baseline = 0;
    if (b.averageReach > 0 && b.averageTrend > 0 && b.typicalCrowding > 0)
        baseline = 10 * b.averageTrend * usualDecay * neutralLuck() * b.averageSeason * b.averageRatingRuntime *
                   averageSum / b.typicalCrowding;
    if (!std::isfinite(baseline)) baseline = 0;

    const double market = b.marketGross;
    if (baseline <= 0) {
        // No average film to measure against (no film in theaters had any reach): it is all the film's own.
        exact[Cause::Marketing] += market;
    } else if (market > 0 && sum > 0) {
        // The market an average film in this one's place would have faced, in average films' reach: the
        // other films' reach (the film's own taken out at its usual fall-off) and that film's own.
        const double own = usualDecay * b.reach;
        const double crowding = std::max(0.0, b.reachTotal - own) / b.averageReach + usualDecay;
        struct Factor {
            Cause cause;
            double ratio;
        };
        const std::array<Factor, 7> factors = {{
            {Cause::Marketing, b.marketShare * crowding},
            {Cause::Competition, b.typicalCrowding / crowding},
            {Cause::Genre, b.trend / b.averageTrend},
            {Cause::Decay, b.decay / usualDecay},
            {Cause::Season, b.seasonalMultiplier / b.averageSeason},
            {Cause::RatingRuntime, b.ratingFactor * b.runtimeFactor / b.averageRatingRuntime},
            {Cause::Luck, b.noise / neutralLuck()},
        }};
        const double mean = logMean(market, baseline);
        for (const Factor& f : factors)
            if (f.ratio != 1) exact[f.cause] += mean * std::log(f.ratio);
        // mean × ln(sum / averageSum), shared by the terms' differences, which add up to sum − averageSum.
        const double perUnit = mean / logMean(sum, averageSum);
        exact[Cause::Marketing] += perUnit * (b.reach - b.averageReach);
        const double franchise = perUnit * (b.franchiseTerm - b.averageFranchiseTerm);
        const double won = b.opensFranchise ? std::max(franchise, 0.0) : 0.0;
        exact[Cause::Franchise] += franchise - won;
        exact[Cause::Stars] += perUnit * (b.starTerm - b.averageStarTerm);
        exact[Cause::Reviews] += perUnit * (b.reviewTerm - b.averageReviewTerm) + won;
    } else {
        // A factor of zero wiped the week out: the zero factors share the loss of the whole baseline.
        const std::array<std::pair<Cause, bool>, 6> zeros = {{
            {Cause::Marketing, b.marketShare <= 0 || sum <= 0},
            {Cause::Genre, b.trend <= 0},
            {Cause::Decay, b.decay <= 0},
            {Cause::Season, b.seasonalMultiplier <= 0},
            {Cause::RatingRuntime, b.ratingFactor * b.runtimeFactor <= 0},
            {Cause::Luck, b.noise <= 0},
        }};
        const auto count = std::count_if(zeros.begin(), zeros.end(), [](const auto& z) { return z.second; });
        exact[Cause::Marketing] += market;
        for (const auto& [cause, zero] : zeros)
            if (zero || (count == 0 && cause == Cause::Marketing))
                exact[cause] -= baseline / static_cast<double>(std::max<std::ptrdiff_t>(count, 1));
    }

    return settle(b.week, baseline, exact, b.gross);
}

GrossCauses GrossAttribution::settle(int week, double baseline, std::array<double, GrossCauses::COUNT> exact,
                                     double gross) {
    GrossCauses causes;
    causes.week = week;
    causes.baseline = std::isfinite(baseline) ? std::llround(baseline * 1000) : 0;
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
