#pragma once

#include <optional>
#include <string>

#include "movies/MovieGenre.h"

namespace backlot {
class GameManager;
class Movie;
}  // namespace backlot

namespace backlot::test {

// A player who runs the studio through the game's own commands, week by week, as a person at the
// window would: writes scripts, hires the best people a plan's salary caps allow (paid in salary,
// never in points), buys campaigns and sets the release dates. Nothing else of the game is touched.
class ScriptedStudio {
public:
    // Every script is a long PG drama with one lead and one supporting part (PG lifts the reviews); a
    // finished film gets its campaigns and opens the next week.
    struct Plan {
        int films = 2;             // films being written or cast at once
        double filmPer = 0;        // and one more for each this many millions of cash; 0 for none
        double writerCap = 3;      // most a writer may cost, millions
        double directorCap = 3;
        double actorCap = 3;       // each actor
        double marketing = 10;     // spent on campaigns per film
        std::optional<MovieGenre::Genre> genre = std::nullopt;  // every film in one genre; else the most popular
        bool sequels = false;      // continue the studio's most popular franchise once it has a film out
    };

    ScriptedStudio(GameManager& gm, Plan plan) : gm(gm), plan(plan) {}

    // The week's decisions, then the week itself.
    void week();
    // Weeks until `done` answers true or `weeks` have passed; the weeks played.
    template <typename Done>
    int playUntil(int weeks, Done done) {
        int played = 0;
        while (played < weeks && !done()) {
            week();
            ++played;
        }
        return played;
    }

private:
    void startScript();
    void hireWriter(Movie& movie);
    void hireDirector(Movie& movie);
    void hireActors(Movie& movie);
    void release(Movie& movie);

    GameManager& gm;
    Plan plan;
    int scripts = 0;
};

}  // namespace backlot::test
