#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "simulation/GrossCauses.h"

namespace backlot {

class GameManager;
class Movie;
class MovieManager;

// Why a movie did well or badly, in plain words: one to three sentences from its largest helps and hurts
// over all its weeks in theaters, and its net result.
class Verdict {
public:
    // A cause is named only when it moved at least this share of the movie's gross.
    static constexpr double NOTABLE_SHARE = 0.05;
    // An opening week with at least this many movies in theaters counts as crowded.
    static constexpr std::int32_t CROWDED = 8;

    // Every cause summed over the movie's explained weeks, in thousandths.
    static std::array<std::int64_t, GrossCauses::COUNT> totals(const MovieManager& movies, const Movie& movie);
    static std::string of(GameManager& gameManager, const Movie& movie);
};

}  // namespace backlot
