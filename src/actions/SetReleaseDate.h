#pragma once

#include <optional>

namespace backlot {

class GameManager;
class Movie;

// The player sets how many weeks a finished movie waits before it opens, or holds it: 0 weeks holds
// it indefinitely (see `Movie::onHold`), 1 opens it in the next simulated week.
struct SetReleaseDate {
    enum class Refusal { None, NoMovie, NotYours, NotInMarketing, NotAWholeNumber };

    // `weeks` is what the player typed, parsed; none when it was not a whole number.
    static Refusal check(const GameManager& gm, const Movie* movie, std::optional<int> weeks);
    // Sets the countdown; a negative count holds the movie like 0.
    static void apply(Movie& movie, int weeks);
    static void hold(Movie& movie) { apply(movie, 0); }
};

}  // namespace backlot
