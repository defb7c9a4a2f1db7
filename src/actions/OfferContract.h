#pragma once

#include "people/Cast.h"

namespace backlot {

class GameManager;
class Movie;
class Person;

// A studio offers a writer, director or actor a contract on one of its movies: a salary, box-office
// points and, for an actor, the role. The player's contract screen and the rivals' hiring both offer
// through it.
struct OfferContract {
    // In the order the checks run: the movie's points, the studio's cash, the person's schedule, what
    // the person asks for, then the role.
    enum class Refusal { None, TooManyPoints, NoCash, Busy, TooLow, AlreadyIn, RoleNotOpen, Failed };

    static Refusal check(GameManager& gm, const Movie& movie, const Person& person, Cast::Role role, double salary,
                         double points);
    // Signs the contract and reports the signing; Failed when the movie would not take it.
    static Refusal apply(GameManager& gm, Movie& movie, const Person& person, Cast::Role role, double salary,
                         double points);
    // The check, then the apply when nothing refuses.
    static Refusal offer(GameManager& gm, Movie& movie, const Person& person, Cast::Role role, double salary,
                         double points);
};

}  // namespace backlot
