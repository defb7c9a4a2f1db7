#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "simulation/GrossBreakdown.h"
#include "simulation/MarketWeek.h"

namespace backlot {

// The movie's own factors of one weekly gross, rounded to the units they are kept in. The causes of the
// gross are worked out from these and the week's MarketWeek rather than from the exact figures, so a
// loaded game that reads them back works out the very same causes.
struct GrossFactors {
    enum Field : std::uint8_t {
        Decay,                // the multipliers, as ln(value) in ten-thousandths
        Luck,
        Season,
        RatingRuntime,
        Trend,                // genre popularity / 100, in ten-thousandths
        Reach,                // in thousandths
        Floor,                // in thousandths of a million
        StarPower,            // the movie's own terms of the market's totals, as they are
        FranchisePopularity,
        Review,
        COUNT
    };
    // Keys of the fields in saved data.
    static constexpr std::array<std::string_view, COUNT> KEYS = {
        "decay", "luck", "season", "ratingRuntime", "trend", "reach", "floor", "starPower", "franchisePopularity",
        "review"};

    std::int32_t week = 0;
    std::array<std::int32_t, COUNT> values{};

    // The factors of `b`, a gross of a movie bringing those star power, franchise popularity and
    // review to the market.
    static GrossFactors keep(const GrossBreakdown& b, double starPower, double franchisePopularity, double review);
    // The breakdown these factors make in `market`, whose gross was recorded as `gross`. The rating and
    // runtime come as one factor (ratingFactor).
    GrossBreakdown breakdown(const MarketWeek& market, double gross) const;

    bool operator==(const GrossFactors&) const = default;
};

}  // namespace backlot
