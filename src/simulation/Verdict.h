#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/GrossCauses.h"

namespace backlot {

class GameManager;
class Movie;
class MovieManager;

// Why a movie did well or badly, in plain words: its largest helps and hurts over its explained weeks
// against the average film's, its cost when the gross never covered it, how much of the gross has causes,
// and its net result, final once it has left theaters and "so far" before.
struct Verdict {
    // A cause is named only when it moved at least this share of the movie's explained gross.
    static constexpr double NOTABLE_SHARE = 0.05;
    // The quietest and busiest share of the weeks played up to the opening count as quiet and crowded.
    static constexpr double QUIET_SHARE = 0.25;

    // Something the sentence names, with what it moved in millions (a hurt below 0): a cause's key, "cost"
    // or "points" (the talent's share of a gross that covered the cost).
    struct Named {
        std::string_view cause;
        double amount = 0;
    };

    std::string text;
    std::vector<Named> named;       // in the sentence's order
    double explainedShare = 0;      // the share of the gross that has causes, 0 to 1
    double baseline = 0;            // what the average film grossed over the same weeks, in millions

    static Verdict of(GameManager& gameManager, const Movie& movie);
    // Every cause summed over the movie's explained weeks, in thousandths; `baseline` gets theirs.
    static std::array<std::int64_t, GrossCauses::COUNT> totals(const MovieManager& movies, const Movie& movie,
                                                               std::int64_t* baseline = nullptr);
    // An amount with its sign, as the screens and the verdicts show it: "+$1.76 M", "-$51.1 M".
    static std::string signedMoney(double amount);
};

}  // namespace backlot
