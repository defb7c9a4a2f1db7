#pragma once

namespace backlot {

class GameManager;
class Movie;
class Person;

// The player dismisses a writer, director or actor from one of their movies, recouping most of the
// salary (see the movie's remove calls).
struct FirePerson {
    // Allowed only on the player's movie while it still hires for the person's job: a writer while the
    // script is written, anyone else while the movie is cast.
    enum class Refusal { None, NotYours, NotHiring };

    static Refusal check(const GameManager& gm, const Movie& movie, const Person& person);
    // Removes the person from their job on the movie; false when they did not hold it.
    static bool apply(GameManager& gm, Movie& movie, const Person& person);
};

}  // namespace backlot
