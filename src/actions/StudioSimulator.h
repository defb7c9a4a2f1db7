#pragma once

#include <cstdint>

#include "movies/MovieGenre.h"
#include "movies/MovieStage.h"
#include "people/Cast.h"

namespace backlot {

class CandidatePool;
class Franchise;
class GameManager;
class Movie;
class Studio;

// A genre considered for a rival's new script: its current trend and how far its seasonal window lies
// from the estimated release (-1 for a genre without a window).
struct GenreHelper {
    int genre = 0;
    double popularity = 0;
    int weeksUntilBonus = -1;
};

// The weekly decisions of every studio the player does not run, including the spec-script pool "SPEC"
// and the festival pool "FEST": starting scripts, buying spec scripts, hiring, marketing and release.
struct StudioSimulator {
    // Weekly: decides which studios start a script.
    static void createScripts(GameManager& gameManager);
    // Starts at most one new script for the studio.
    static void createScriptStudio(GameManager& gameManager, Studio& studio);
    // Weekly: rivals may buy one finished spec script each.
    static void buyScripts(GameManager& gameManager);

    // Each hire has a form that picks from a pool shared with other hires; whoever signs leaves the pool.
    static void hireWriter(GameManager& gameManager, Movie& movie);
    static void hireWriter(GameManager& gameManager, Movie& movie, CandidatePool& writers);
    static void hireDirector(GameManager& gameManager, Movie& movie);
    static void hireDirector(GameManager& gameManager, Movie& movie, CandidatePool& directors);
    // Offers a contract for the cast slot at `castPosition`, which has role `role`.
    static void hireActor(GameManager& gameManager, Movie& movie, Cast::Role role, int castPosition);
    static void hireActor(GameManager& gameManager, Movie& movie, Cast::Role role, int castPosition,
                          CandidatePool& actors);

    // Spends 30 % of the target budget on campaigns, once; the target budget then becomes 0.
    static void buyMarketing(GameManager& gameManager, Movie& movie);
    // 3 to 6 weeks of marketing before release.
    static void setReleaseWeek(GameManager& gameManager, Movie& movie);

    // The studio's existing movies in that stage, read from its open movies (every movie not yet Done is
    // open); meant for the production stages.
    static int moviesInStage(GameManager& gameManager, const Studio& studio, MovieStage::Stage stage);
    // Week of the year (1 to 48) eighteen weeks from now.
    static int estimatedReleaseWeek(GameManager& gameManager);
    // Weeks from the estimated release to the genre's seasonal window; 0 inside it, -1 without one.
    static int weeksUntilGenreBonus(GameManager& gameManager, MovieGenre::Genre genre);
    // Weeks since the franchise's first existing movie was released: 0 while it is unreleased, -1 when
    // none of its movies exists.
    static int weeksSinceMovie(GameManager& gameManager, const Franchise& franchise);

private:
    // Writers or directors for the movie: the budget search ranked by type skill, else the fallbacks.
    static void hireCrew(GameManager& gameManager, Movie& movie, bool writer, CandidatePool& candidates);
};

}  // namespace backlot
