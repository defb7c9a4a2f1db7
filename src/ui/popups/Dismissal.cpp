/*
 * Decides whether a person can be dismissed from a movie, asks for confirmation and carries the
 * dismissal out through FirePerson, reporting the outcome in a popup.
 */
#include "ui/popups/Dismissal.h"

#include <string>

#include "actions/FirePerson.h"
#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/PopupManager.h"

namespace backlot {

bool Dismissal::allowed(const GameManager& gameManager, const Movie& movie, const Person& person) {
    return FirePerson::check(gameManager, movie, person) == FirePerson::Refusal::None;
}

void Dismissal::confirm(PopupManager& popups, const Person& person, std::function<void()> fire) {
    MessagePopups::confirm(popups,
                           "Are you sure you want to fire " + person.getName() +
                               " from this movie? You will recoup 90% of their salary.",
                           "FIRE", std::move(fire));
}

bool Dismissal::fire(GameManager& gameManager, PopupManager& popups, Movie& movie, const Person& person) {
    const std::string name = person.getName();
    // The rule is checked again because the game may have moved on since the button was shown. On
    // a refusal && stops before apply, so the movie is left as it was and the error popup follows.
    const bool fired = allowed(gameManager, movie, person) && FirePerson::apply(gameManager, movie, person);
    if (!fired) {
        MessagePopups::error(popups, "There was an error firing " + name);
        return false;
    }
    MessagePopups::success(popups, "Success", name + " was successfully fired from this movie");
    return true;
}

}  // namespace backlot
