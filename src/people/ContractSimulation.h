#pragma once

#include <cstdint>

#include "people/Cast.h"

namespace backlot {

class GameManager;
class Movie;
class Person;
class Studio;

// The negotiation model: what a person is worth in stars and salary, what box-office points are worth
// coming from a given studio, whether an offer is acceptable and what a person asks for.
struct ContractSimulation {
    // The most points, over every contract of one movie, that the movie may give away.
    static constexpr int pointsLimit = 50;

    // Star rating 0..5 from reviews, star power and overall rating.
    static double getPersonEvaluation(GameManager& gameManager, const Person& person);
    // The same from figures already at hand: the person's overall rating and average review.
    static double getPersonEvaluation(const Person& person, int overall, int averageReview);
    // Expected salary (millions) for a star rating in the person's profession.
    static double getSalaryEvaluation(const Person& person, double personStars);
    // The cost of a person everywhere in the game.
    static double salaryEstimate(GameManager& gameManager, const Person& person);
    // The same from figures already at hand: the person's overall rating and average review.
    static double salaryEstimate(const Person& person, int overall, int averageReview);
    // What one point offered by `studio` is worth to a person, in millions.
    static double getPointWorth(GameManager& gameManager, const Studio& studio);
    static double getContractWorth(GameManager& gameManager, const Studio& studio, double salary, double points);
    // Whether the person would accept the offer from the movie's studio.
    static bool checkContract(GameManager& gameManager, const Movie& movie, const Person& person, double salary,
                              double points);
    // The offer the person asks for from the movie's studio.
    static double getSuggestedPoints(GameManager& gameManager, const Movie& movie, const Person& person);
    static double getSuggestedSalary(GameManager& gameManager, const Movie& movie, const Person& person);
    // Whether the person could join the movie at all.
    static bool interested(GameManager& gameManager, const Movie& movie, const Person& person);

    // Largest shortfall below the expected salary, as a fraction of it, that the person still accepts.
    static double getTolerance(const Person& person);
};

}  // namespace backlot
