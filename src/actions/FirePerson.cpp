/*
 * Takes a person off one of the player's movies: check() judges ownership and stage, and apply()
 * hands over to the movie's removal call for that job without checking again.
 */
#include "actions/FirePerson.h"

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "studios/Studio.h"

namespace backlot {

FirePerson::Refusal FirePerson::check(const GameManager& gm, const Movie& movie, const Person& person) {
    const Studio* own = gm.gameInfo.studio;
    if (own == nullptr || movie.studioID != own->studioID) return Refusal::NotYours;
    const MovieStage::Stage hiring =
        person.type == Person::Type::Writer ? MovieStage::Stage::Script : MovieStage::Stage::Casting;
    return movie.stage == hiring ? Refusal::None : Refusal::NotHiring;
}

bool FirePerson::apply(GameManager& gm, Movie& movie, const Person& person) {
    switch (person.type) {
        case Person::Type::Writer: return movie.removeWriter(gm, person.personID);
        case Person::Type::Director: return movie.removeDirector(gm, person.personID);
        case Person::Type::Actor: return movie.removeCast(gm, person.personID);
    }
    // Reached only if the type holds a value outside the three listed, since each case returns.
    return false;
}

}  // namespace backlot
