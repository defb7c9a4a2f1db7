/*
 * Shows one person, looked up from the screen value, with panels, a paged filmography and paged
 * awards. initialize() copies the person's lists and updateUI() fills the panels and both pages
 * from them. Dismissal takes two steps: firePerson() remembers the movie's identifier and asks,
 * then fire() looks the movie up again and carries it out. A successful dismissal reopens the
 * screen to reload everything.
 */
#include "ui/screens/ActorScreen.h"

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "ui/popups/Dismissal.h"
#include "ui/framework/Engine.h"
#include "ui/cards/ListCards.h"
#include "ui/popups/MessagePopups.h"
#include "ui/cards/MovieCards.h"
#include "ui/cards/PersonCards.h"

namespace backlot {

void ActorScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Actor");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void ActorScreen::initialize() {
    GameManager& gm = engine.gameManager;
    person = gm.personManager.getPerson(getScreenValue());
    movies.clear();
    awards.clear();
    if (person != nullptr) {
        movies = person->movies;
        // Sorts the screen's copy, so the person's own list keeps its order.
        gm.movieManager.sort(movies);
        awards.assign(person->awards.rbegin(), person->awards.rend());
    }
    // A reload forgets a dismissal that was still waiting for its answer.
    fireMovie.clear();
    emit personChanged();
    updateUI();
}

void ActorScreen::updateUI() {
    ratingPanel.data.clear();
    infoPanel.data.clear();
    if (person != nullptr) {
        PersonCards::updateRatingPanel(engine, *person, ratingPanel.data);
        PersonCards::updateInfoPanel(engine, *person, infoPanel.data);
    }
    // Refreshed even without a person, so the panels of the previous one do not stay on view.
    ratingPanel.refresh();
    infoPanel.refresh();
    updateMovies();
    updateAwards();
}

void ActorScreen::updateMovies() {
    if (person == nullptr) {
        moviePages.hide();
        return;
    }
    moviePages.update(movies, [this](const std::string& id, CardView& card) { return fillMovie(id, card.data); });
}

void ActorScreen::updateAwards() {
    if (person == nullptr) {
        awardPages.hide();
        return;
    }
    awardPages.update(awards, ListCards::awards(engine));
}

// Dereferences `person`, so it may run only after the null check in updateMovies(). Returns false
// for a movie that cannot be found.
bool ActorScreen::fillMovie(const std::string& movieID, CardData& card) {
    GameManager& gm = engine.gameManager;
    const Movie* movie = gm.movieManager.getMovie(movieID);
    if (movie == nullptr) return false;
    MovieCards::updateUICard(gm, *movie, *person, card);
    // Captures the identifier, not the Movie pointer, so the handler does not depend on the
    // movie's address staying valid.
    card.setHandler("Card", [this, movieID] { engine.screenManager.openScreen("Movie", movieID); });
    if (Dismissal::allowed(gm, *movie, *person)) {
        // Still hiring: what the job costs instead of how it did, and the way out of it.
        card.setVisible("Values/Budget", true);
        card.setVisible("Values/Points", true);
        card.setVisible("Values/Salary", true);
        card.setVisible("Values/BoxOffice", false);
        card.setVisible("Values/Score", false);
        card.setVisible("FireButton", true);
        card.setHandler("FireButton", [this, movieID] {
            if (const Movie* target = engine.gameManager.movieManager.getMovie(movieID)) firePerson(*target);
        });
    }
    return true;
}

void ActorScreen::firePerson(const Movie& movie) {
    if (person == nullptr) return;
    fireMovie = movie.movieID;
    Dismissal::confirm(engine.popupManager, *person, [this] { fire(); });
}

void ActorScreen::fire() {
    PopupManager& popups = engine.popupManager;
    // Removes the confirmation first; an error shown below would otherwise wait in the queue
    // behind it.
    popups.ClearPopupQueue();
    if (person == nullptr) return;
    GameManager& gm = engine.gameManager;
    Movie* movie = gm.movieManager.getMovie(fireMovie);
    fireMovie.clear();
    if (movie == nullptr) {
        MessagePopups::error(popups, "There was an error firing " + person->getName());
        return;
    }
    if (Dismissal::fire(gm, popups, *movie, *person)) opened();
}

}  // namespace backlot
