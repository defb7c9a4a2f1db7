#pragma once

#include <string>

#include "movies/MovieType.h"

namespace backlot {

class Contract;
class GameManager;
class Movie;
class Person;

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

    // The parts of a weekly score that luck does not touch, as the weekly scores use them; a casting fit
    // reads them too, so that it says what the critics will weigh.
    // The content bonus, drawn each week between these when the person's preference accepts the rating.
    static constexpr double CONTENT_BONUS_LOW = 2;
    static constexpr double CONTENT_BONUS_HIGH = 5;
    // The three sub-skill scores of the person's profession on a movie of that type.
    static double skillTerm(const Person& person, MovieType::Type type);
    // The director's chemistry term with the signed cast; 0 without one.
    static double directorChemistry(GameManager& gm, const Person& director, const Movie& movie);
    // The actor's chemistry term with the co-stars signed (every filled slot but `own`) and the director;
    // the full 200 without a co-star. Without a director (a casting fit before one signs) the co-stars'
    // chemistry alone counts, on the same scale.
    static double actorChemistry(GameManager& gm, const Person& actor, const Person* director, const Movie& movie,
                                 const Contract* own);
};

}  // namespace backlot
