#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backlot {

class GameManager;
class Movie;

// The weekly box-office chart. A movie grosses in every week from its release week on, one entry of its
// box-office list per week, so the gross of any past week can be read back from the list.
struct BoxOfficeChart {
    static constexpr std::size_t TOP = 10;

    struct Entry {
        const Movie* movie = nullptr;
        double gross = 0;
        std::optional<double> lastWeek;  // none in the movie's first week
    };

    // The movie's gross in that week, none when it was not in theaters then.
    static std::optional<double> grossInWeek(const Movie& movie, std::int32_t week);
    // Its total up to and including that week.
    static double totalThrough(const Movie& movie, std::int32_t week);
    // Change against last week as a player reads it: "new", "+12 %", "-30 %".
    static std::string changeText(const Entry& entry);

    // The best `n` of the movies by their gross in that week, highest first (equal grosses by identifier).
    static std::vector<Entry> rank(const std::vector<const Movie*>& movies, std::int32_t week, std::size_t n = TOP);
    // The same over every movie of the game.
    static std::vector<Entry> topTen(const GameManager& gm, std::int32_t week);
};

}  // namespace backlot
