#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace backlot {

// The box office of one week as a whole: how crowded the theaters were, which movie took the largest
// gross, and the market's totals every movie's share of that week was reckoned against.
struct MarketWeek {
    std::int32_t week = 0;
    std::int32_t moviesInTheaters = 0;
    std::string leaderID;
    static constexpr double REACH_UNITS = 1000;
    std::int64_t reachTotal = 0;  // the market's decayed reach, in REACH_UNITS
    std::int64_t franchiseTotal = 0, starTotal = 0, reviewTotal = 0;

    // What the movies in theaters share between them for their franchises, stars and reviews.
    double franchisePool() const { return std::clamp(5.0 * moviesInTheaters, 13.0, 80.0); }
    double starPool() const { return std::clamp(4.0 * moviesInTheaters, 10.0, 62.5); }
    double reviewPool() const { return std::clamp(2.75 * moviesInTheaters, 6.0, 55.0); }

    bool operator==(const MarketWeek&) const = default;
};

}  // namespace backlot
