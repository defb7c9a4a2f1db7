/*
 * Decides whether a person takes a contract on a movie and signs it. An offer runs the check first
 * and goes on to the signing only when nothing refuses, so the caller gets either the first
 * refusal met or the outcome of the signing itself.
 */
#include "actions/OfferContract.h"

#include <algorithm>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/ContractSimulation.h"
#include "people/Person.h"
#include "studios/Studio.h"

namespace backlot {

OfferContract::Refusal OfferContract::check(GameManager& gm, const Movie& movie, const Person& person,
                                            Cast::Role role, double salary, double points) {
    // Points already promised on the movie count too, and a total exactly at the limit passes.
    if (movie.getPoints() + points > ContractSimulation::pointsLimit) return Refusal::TooManyPoints;
    const Studio* studio = gm.studioManager.getStudio(movie.studioID);
    if (!studio || studio->cash < salary) return Refusal::NoCash;
    if (person.busy(gm)) return Refusal::Busy;
    // Negative terms are refused here before the person's own demands are looked at.
    if (salary < 0 || points < 0 || !ContractSimulation::checkContract(gm, movie, person, salary, points))
        return Refusal::TooLow;
    switch (person.type) {
        case Person::Type::Writer: return movie.writer ? Refusal::RoleNotOpen : Refusal::None;
        case Person::Type::Director: return movie.director ? Refusal::RoleNotOpen : Refusal::None;
        case Person::Type::Actor: {
            if (movie.getRole(person) != "N/A") return Refusal::AlreadyIn;
            // Needs an unsigned slot of this very role; a free slot for another role does not
            // help.
            const bool open = std::any_of(movie.cast.begin(), movie.cast.end(),
                                          [&](const Cast& c) { return !c.contract && c.role == role; });
            return open ? Refusal::None : Refusal::RoleNotOpen;
        }
    }
    return Refusal::Failed;
}

// Does not repeat the terms and cash checks, so call it after check has given None. The news hears
// of a signing only once the movie has taken the person.
OfferContract::Refusal OfferContract::apply(GameManager& gm, Movie& movie, const Person& person, Cast::Role role,
                                            double salary, double points) {
    bool added = false;
    switch (person.type) {
        case Person::Type::Writer: added = movie.addWriter(gm, person.personID, salary, points); break;
        case Person::Type::Director: added = movie.addDirector(gm, person.personID, salary, points); break;
        case Person::Type::Actor: added = movie.addCast(gm, person.personID, salary, points, role); break;
    }
    if (!added) return Refusal::Failed;
    gm.news.signing(movie, person, salary, points);
    return Refusal::None;
}

OfferContract::Refusal OfferContract::offer(GameManager& gm, Movie& movie, const Person& person, Cast::Role role,
                                            double salary, double points) {
    const Refusal refusal = check(gm, movie, person, role, salary, points);
    return refusal == Refusal::None ? apply(gm, movie, person, role, salary, points) : refusal;
}

}  // namespace backlot
