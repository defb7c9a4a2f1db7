#pragma once

#include <vector>

#include "simulation/GrossCauses.h"

namespace backlot {

class Movie;
class MovieManager;

// The causes of the grosses a loaded game has only the factors of (GrossCausesFile): a movie's are
// worked out the first time they are asked for, the same as they were when the grosses were made, so
// that a load does not explain every past gross of every movie up front.
class LoadedCauses {
public:
    // The movie's causes, one per factor: the loaded ones are worked out first when they are not yet.
    // Those are left out when they cannot be worked out (a loaded factor for a week without a recorded
    // gross or market week, a week kept without its average film, or factors that do not make the recorded gross: a file of another save).
    static const std::vector<GrossCauses>& of(const MovieManager& movies, const Movie& movie);
    // Before the simulation adds a week to the movie: its loaded factors are explained, or dropped when
    // they cannot be, so that its factors and causes stay one for one.
    static void settle(const MovieManager& movies, Movie& movie);
};

}  // namespace backlot
