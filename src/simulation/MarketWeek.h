#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace backlot {

// The box office of one week as a whole: how crowded the theaters were, which movie took the largest
// gross, the market's totals every movie's share of that week was reckoned against, and what the
// average movie in theaters brought to it.
struct MarketWeek {
    std::int32_t week = 0;
    std::int32_t moviesInTheaters = 0;
    std::string leaderID;
    static constexpr double REACH_UNITS = 1000;
    static constexpr double TREND_UNITS = 1000;
    std::int64_t reachTotal = 0;  // the market's decayed reach, in REACH_UNITS
    std::int64_t franchiseTotal = 0, starTotal = 0, reviewTotal = 0;
    // The movies' own reach, undecayed (REACH_UNITS), and their genres' popularity / 100 (TREND_UNITS),
    // summed; -1 for a week kept before these were.
    std::int64_t reachSum = -1, trendSum = -1;
    // Their season (or holiday) multipliers and their rating × runtime factors, summed in FACTOR_UNITS;
    // -1 for a week kept before these were, whose average film has neither effect.
    static constexpr double FACTOR_UNITS = 1000;
    std::int64_t seasonSum = -1, ratingRuntimeSum = -1;

    // Worked out from the weeks up to this one (follow), not kept.
    std::int32_t weeksCrowded = 0;  // the weeks with a crowding so far
    double crowdingLogs = 0;        // the sum of their crowdings' logarithms
    double typicalCrowding = 0;     // their geometric mean: the crowding of a typical week so far

    bool averaged() const { return reachSum >= 0 && trendSum >= 0 && moviesInTheaters > 0; }
    double averageReach() const { return averaged() ? static_cast<double>(reachSum) / REACH_UNITS / moviesInTheaters : 0; }
    double averageTrend() const { return averaged() ? static_cast<double>(trendSum) / TREND_UNITS / moviesInTheaters : 0; }
    double averageSeason() const { return averageFactor(seasonSum); }
    double averageRatingRuntime() const { return averageFactor(ratingRuntimeSum); }
    // How many average movies' reach the market held (its decayed reach over the average reach); 0 when
    // no movie had any.
    double crowding() const {
        const double average = averageReach();
        return average > 0 ? static_cast<double>(reachTotal) / REACH_UNITS / average : 0;
    }
    // Works the typical crowding out from the week before (nothing for the first).
    void follow(const MarketWeek* before) {
        weeksCrowded = before == nullptr ? 0 : before->weeksCrowded;
        crowdingLogs = before == nullptr ? 0 : before->crowdingLogs;
        if (const double c = crowding(); c > 0 && std::isfinite(c)) {
            ++weeksCrowded;
            crowdingLogs += std::log(c);
        }
        typicalCrowding = weeksCrowded > 0 ? std::exp(crowdingLogs / weeksCrowded) : 0;
    }

    // What the movies in theaters share between them for their franchises, stars and reviews.
    double franchisePool() const { return std::clamp(5.0 * moviesInTheaters, 13.0, 80.0); }
    double starPool() const { return std::clamp(4.0 * moviesInTheaters, 10.0, 62.5); }
    double reviewPool() const { return std::clamp(2.75 * moviesInTheaters, 6.0, 55.0); }

    bool operator==(const MarketWeek&) const = default;

private:
    double averageFactor(std::int64_t sum) const {
        return sum > 0 && moviesInTheaters > 0 ? static_cast<double>(sum) / FACTOR_UNITS / moviesInTheaters : 1.0;
    }
};

}  // namespace backlot
