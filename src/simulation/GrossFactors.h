#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "simulation/GrossBreakdown.h"
#include "simulation/MarketWeek.h"

namespace backlot {

class Movie;

// The factors of one weekly gross a movie's record does not tell, rounded to the units they are kept
// in. The causes of the gross are worked out from these, the movie and the week's MarketWeek rather
// than from the exact figures, so a loaded game that reads them back works out the very same causes.
struct GrossFactors {
    enum Field : std::uint8_t {
        Luck,                 // ln(the week's random factor), in thousandths
        Trend,                // genre popularity / 100, in thousandths
        StarPower,            // the movie's own shares of the market's totals, as they are
        FranchisePopularity,
        Reach,                // in thousandths
        Floor,                // in thousandths of a million
        Review,
        COUNT
    };
    // Keys of the fields in saved data.
    static constexpr std::array<std::string_view, COUNT> KEYS = {
        "luck", "trend", "starPower", "franchisePopularity", "reach", "floor", "review"};

    std::int32_t week = 0;
    std::array<std::int32_t, COUNT> values{};

    // The factors of `b`, a gross of a movie bringing those star power, franchise popularity and
    // review to the market.
    static GrossFactors keep(const GrossBreakdown& b, double starPower, double franchisePopularity, double review);
    // The breakdown these factors make for `movie` in `market`, its gross recorded as `gross`; the movie
    // opened its franchise when `opensFranchise` (MovieManager::opensFranchise). The season, rating and
    // runtime are the movie's. The decay is not kept: it is 1 in the release week and after that the one
    // that makes the recorded gross (0 when the gross is no more than the floor).
    GrossBreakdown breakdown(const MarketWeek& market, const Movie& movie, double gross, bool opensFranchise) const;

    bool operator==(const GrossFactors&) const = default;
};

}  // namespace backlot
