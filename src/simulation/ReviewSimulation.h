#pragma once

#include <string>

namespace backlot {

class GameManager;
class Movie;

// The critics: a weekly score for every writer, director and actor while they work on a movie, and the
// movie's review once filming ends. Every operation does nothing for a missing movie, contract or person.
struct ReviewSimulation {
    static void updateWriterReview(GameManager& gm, Movie* movie);
    static void updateDirectorReview(GameManager& gm, Movie* movie);
    // The actor must hold a cast contract on the movie, and the movie must have a director.
    static void updateActorReview(GameManager& gm, const std::string& actorID, Movie* movie);
    // Sets the movie's review from the final contract reviews (writer, director, cast).
    static void updateReviewScore(GameManager& gm, Movie* movie);
    // Weighted mean of the cast's final reviews (leads count 1.25); 0 without a filled slot.
    static double getAggregateActingScore(GameManager& gm, Movie* movie);
};

}  // namespace backlot
