#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace backlot {

class GameManager;

// Who is winning at the box office: each studio's grosses by calendar year, counted for the studio that
// owns the movie now, and this year's market share ("this year" being that of the last week played). The player and the five biggest rivals over the
// years shown are listed; the script and festival pools are not studios of their own here.
struct StudioStandings {
    static constexpr std::size_t RIVALS = 5;
    static constexpr int YEARS_SHOWN = 10;

    struct Row {
        std::string studioID;
        bool player = false;
        std::vector<double> byYear;  // one per entry of `years`, millions
        double thisYear = 0;
        double share = 0;  // of everything grossed this year, 0 to 1
    };

    std::vector<std::int32_t> years;  // oldest first, ending with this year
    std::vector<Row> rows;            // the player first, then the rivals by their total, biggest first
    double marketThisYear = 0;

    static StudioStandings of(const GameManager& gm);
};

}  // namespace backlot
