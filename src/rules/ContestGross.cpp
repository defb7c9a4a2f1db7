#include "rules/ContestGross.h"

#include <array>
#include <cmath>

#include "simulation/GrossAttribution.h"

namespace backlot {
namespace {

using Cause = GrossCauses::Cause;

}  // namespace

GrossCauses ContestGross::explain(double recordedGross) const {
    struct Factor {
        Cause cause;
        double value, neutral;
    };
    const std::array<Factor, 13> factors = {{
        {Cause::Marketing, awareness, NEUTRAL_AWARENESS},
        {Cause::WordOfMouth, wordOfMouth, 1},
        {Cause::Competition, competition, NEUTRAL_COMPETITION},
        {Cause::TicketPrice, ticketPrice, 1},
        {Cause::Reviews, reviews, 1},
        {Cause::Stars, stars, 1},
        {Cause::Franchise, franchise, 1},
        {Cause::Genre, genre, 1},
        {Cause::StoryArc, storyArc, 1},
        {Cause::RatingRuntime, ratingRuntime, 1},
        {Cause::Season, season, 1},
        {Cause::Decay, decay, 1},
        {Cause::Luck, luck, 1},
    }};
    std::array<double, GrossCauses::COUNT> exact{};
    const double baseline = AUDIENCE * std::pow(NEUTRAL_AWARENESS, DEMAND_POWER) * NEUTRAL_COMPETITION;
    const double actual = gross();
    if (actual > 0) {
        const double mean = GrossAttribution::logMean(actual, baseline);
        // The factors of the demand enter the gross to the demand's power; competition and price fully.
        for (const Factor& f : factors) {
            if (f.value == f.neutral) continue;
            const bool market = f.cause == Cause::Competition || f.cause == Cause::TicketPrice;
            exact[f.cause] += mean * (market ? 1.0 : DEMAND_POWER) * std::log(f.value / f.neutral);
        }
    } else {
        // A factor of zero wiped the week out: the zero factors share the loss of the whole baseline.
        int zeros = 0;
        for (const Factor& f : factors) zeros += f.value <= 0 ? 1 : 0;
        for (const Factor& f : factors)
            if (f.value <= 0) exact[f.cause] -= baseline / zeros;
    }
    return GrossAttribution::settle(week, baseline, exact, recordedGross);
}

}  // namespace backlot
