#pragma once

#include <cstdint>
#include <vector>

namespace backlot {

// What the award calendar puts before the player in a week: the nominations and winners of the winter
// shows (from the second season on) and the festivals' two-week auctions with their winners, in the
// order the main screen lists them.
struct AwardWeeks {
    enum class Kind : std::int32_t { Nominations, Winners, Auction };
    struct Event {
        int show = 0;  // the award show's index
        Kind kind = Kind::Nominations;
        bool operator==(const Event&) const = default;
    };
    // The events of the absolute week `week`.
    static std::vector<Event> of(std::int32_t week);
};

}  // namespace backlot
