#include "simulation/AwardWeeks.h"

#include "core/Helper.h"

namespace backlot {

std::vector<AwardWeeks::Event> AwardWeeks::of(std::int32_t week) {
    std::vector<Event> events;
    const int w = Helper::getWeek(week);
    // The winter shows (3, 4, 0) name their nominees in weeks 8-10 and their winners in 11-13, from the
    // second season on.
    constexpr int WINTER_SHOWS[3] = {3, 4, 0};
    if (week >= 48) {
        if (w >= 8 && w <= 10) events.push_back({WINTER_SHOWS[w - 8], Kind::Nominations});
        if (w >= 11 && w <= 13) events.push_back({WINTER_SHOWS[w - 11], Kind::Winners});
    }
    // The festivals: the auction runs two weeks, and its winners show beside it.
    const auto festival = [&events](int show) {
        events.push_back({show, Kind::Auction});
        events.push_back({show, Kind::Winners});
    };
    if (w == 17 || w == 18) festival(2);
    if (w == 35 || w == 36) festival(1);
    return events;
}

}  // namespace backlot
