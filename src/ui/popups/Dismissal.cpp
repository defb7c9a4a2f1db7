/*
 * Firing is split into three independent steps: a check, a question and the removal. confirm only
 * hands the given callback to the popup, and fire does not repeat the check, so the caller joins
 * them in that order.
 */
#include "ui/popups/Dismissal.h"

#include <string>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/PopupManager.h"

namespace backlot {

bool Dismissal::allowed(const GameManager& gameManager, const Movie& movie, const Person& person) {
    const Studio* own = gameManager.gameInfo.studio;
    // Without a player studio nobody can be dismissed; ownership is decided by comparing studio
    // IDs.
    if (own == nullptr || movie.studioID != own->studioID) return false;
    const MovieStage::Stage hiring =
        person.type == Person::Type::Writer ? MovieStage::Stage::Script : MovieStage::Stage::Casting;
    return movie.stage == hiring;
}

void Dismissal::confirm(PopupManager& popups, const Person& person, std::function<void()> fire) {
    // The 90% is message text only; no amount is worked out here.
    MessagePopups::confirm(popups,
                           "Are you sure you want to fire " + person.getName() +
                               " from this movie? You will recoup 90% of their salary.",
                           "FIRE", std::move(fire));
}

bool Dismissal::fire(GameManager& gameManager, PopupManager& popups, Movie& movie, const Person& person) {
    // The name is copied before the removal, so both messages can use it whatever the removal
    // changes.
    const std::string name = person.getName();
    bool fired = false;
    // Each job has its own removal call on the movie, and its result picks the popup. A type
    // outside these cases leaves the flag false and ends in the error message.
    switch (person.type) {
        case Person::Type::Writer: fired = movie.removeWriter(gameManager, person.personID); break;
        case Person::Type::Director: fired = movie.removeDirector(gameManager, person.personID); break;
        case Person::Type::Actor: fired = movie.removeCast(gameManager, person.personID); break;
    }
    if (!fired) {
        MessagePopups::error(popups, "There was an error firing " + name);
        return false;
    }
    MessagePopups::success(popups, "Success", name + " was successfully fired from this movie");
    return true;
}

}  // namespace backlot
