#pragma once

#include <array>

#include "simulation/GrossBreakdown.h"
#include "simulation/GrossCauses.h"

namespace backlot {

// Splits a weekly gross into its causes (see GrossCauses).
class GrossAttribution {
public:
    // The neutral values: a factor at its neutral value contributes nothing. A tenth of the week's
    // audience, a genre at 70 (about the average popularity), the release week, no bonus, no rating or runtime
    // effect, and the average luck draw.
    static constexpr double NEUTRAL_SHARE = 0.1;
    static constexpr double NEUTRAL_TREND = 0.7;
    static constexpr double NEUTRAL_LUCK = 0.96;

    static GrossCauses explain(const GrossBreakdown& b);
    // The exact amounts of the causes of a gross recorded as `gross`, rounded to thousandths so that they
    // add up to it exactly.
    static GrossCauses settle(int week, std::array<double, GrossCauses::COUNT> exact, double gross);
};

}  // namespace backlot
