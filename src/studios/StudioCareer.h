#pragma once

#include <array>
#include <cstddef>

namespace backlot {

class GameManager;
class Studio;

// A studio's career figures, read from its released movies and its award records: how many movies and of
// which size, the best opening, total and return, how often the box office multiplied the budget, the
// studio's earnings after the people's points, and the award tallies of each show.
struct StudioCareer {
    // Budgets in millions: at most this is an independent movie, at least that a blockbuster.
    static constexpr double INDEPENDENT_BUDGET = 20;
    static constexpr double BLOCKBUSTER_BUDGET = 70;
    // The box office over budget counted: at least 2, 3, 4 and 5 times.
    static constexpr std::array<double, 4> RATIOS{2, 3, 4, 5};
    static constexpr std::size_t SHOW_COUNT = 5;

    // Reads the figures of `studio`: its existing movies in Release or Done, and its award records that
    // still resolve.
    static StudioCareer of(GameManager& gameManager, const Studio& studio);

    int totalMovies = 0;
    int independentMovies = 0;
    int blockbusterMovies = 0;
    double bestOpening = 0;
    double bestTotal = 0;
    double bestRatio = 0;
    std::array<int, RATIOS.size()> ratioCounts{};
    // The studio's share of its movies' box office.
    double earnings = 0;
    // Index = award show.
    std::array<int, SHOW_COUNT> wins{};
    std::array<int, SHOW_COUNT> nominations{};
    int bestPictures = 0;
};

}  // namespace backlot
