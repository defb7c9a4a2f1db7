#pragma once

#include <cstdint>
#include <string>

namespace backlot {

// The box office of one week as a whole: how crowded the theaters were and which movie took the largest
// gross, so that a movie's result can be told against its competition.
struct MarketWeek {
    std::int32_t week = 0;
    std::int32_t moviesInTheaters = 0;
    std::string leaderID;

    bool operator==(const MarketWeek&) const = default;
};

}  // namespace backlot
