#pragma once

#include <optional>
#include <vector>

#include "people/Person.h"
#include "people/Search.h"

namespace backlot {

class GameManager;
class Movie;

// How a person would fit one film, in the terms the critics and the contract use: the person's skill
// for the film's type, whether their content preference takes its rating, their chemistry with the
// people already signed, and what they ask of the film's studio against its cash.
struct CastingFit {
    struct Fit {
        // The type affinity the weekly scores weigh (drama, action, comedy or romance).
        int typeAffinity = 0;
        // The preference accepts the film's rating: a content bonus every week.
        bool contentAccepted = false;
        // Chemistry 0..100 with the people signed whom the scores pair this person with: a director's
        // with the cast, an actor's with each co-star and the director, half and half. None for a
        // writer, or while nobody of those is signed.
        std::optional<double> chemistry;
        // The offer the person asks of the film's studio, and whether its cash covers the salary.
        double salary = 0;
        double points = 0;
        bool affordable = false;
        // The weekly score the person would earn, before its luck: the noise at 0 and the content
        // bonus at its middle, the cast as signed now; 0..100.
        double expectedReview = 0;
    };

    static Fit of(GameManager& gm, const Person& person, const Movie& movie);
    // The player's films waiting for a hire of this profession, in the studio's order: a writer for a
    // script, a director for a film in casting, an actor once its director is signed.
    static std::vector<const Movie*> filmsToHireFor(GameManager& gm, Person::Type type);
    // The people best fitting the film first (or last when `ascending`): those the studio can pay
    // before those it cannot, then by expected score; equals keep their order.
    static void sortByFit(GameManager& gm, const Movie& movie, std::vector<Search::SearchPerson>& people,
                          bool ascending);
};

}  // namespace backlot
