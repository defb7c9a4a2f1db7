#pragma once

#include <functional>

namespace backlot {

class GameManager;
class Movie;
class Person;
class PopupManager;

// Dismissing a person from one of the player's movies, from the movie's screen or the person's: when
// whether the command allows it, the confirmation, and the dismissal with its outcome popup.
struct Dismissal {
    // Whether the fire button shows: see FirePerson::check.
    static bool allowed(const GameManager& gameManager, const Movie& movie, const Person& person);
    // Asks before the dismissal; "FIRE" runs `fire`.
    static void confirm(PopupManager& popups, const Person& person, std::function<void()> fire);
    // Removes the person from the movie and says how it went; true when they were removed.
    static bool fire(GameManager& gameManager, PopupManager& popups, Movie& movie, const Person& person);
};

}  // namespace backlot
