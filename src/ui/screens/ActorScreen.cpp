#include "ui/screens/ActorScreen.h"

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "ui/Engine.h"
#include "ui/ListCards.h"
#include "ui/MessagePopups.h"
#include "ui/MovieCards.h"
#include "ui/PersonCards.h"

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
        gm.movieManager.sort(movies);
        awards.assign(person->awards.rbegin(), person->awards.rend());
    }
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

bool ActorScreen::canFire(const Movie& movie) const {
    const Studio* studio = engine.gameManager.gameInfo.studio;
    if (studio == nullptr || movie.studioID != studio->studioID) return false;
    const MovieStage::Stage open =
        person->type == Person::Type::Writer ? MovieStage::Stage::Script : MovieStage::Stage::Casting;
    return movie.stage == open;
}

bool ActorScreen::fillMovie(const std::string& movieID, CardData& card) {
    GameManager& gm = engine.gameManager;
    const Movie* movie = gm.movieManager.getMovie(movieID);
    if (movie == nullptr) return false;
    MovieCards::updateUICard(gm, *movie, *person, card);
    card.setHandler("Card", [this, movieID] { engine.screenManager.openScreen("Movie", movieID); });
    if (canFire(*movie)) {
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
    MessagePopups::confirm(engine.popupManager,
                           "Are you sure you want to fire " + person->getName() +
                               " from this movie? You will recoup 90% of their salary.",
                           "FIRE", [this] { fire(); });
}

void ActorScreen::fire() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (person == nullptr) return;
    GameManager& gm = engine.gameManager;
    const std::string name = person->getName();
    Movie* movie = gm.movieManager.getMovie(fireMovie);
    bool fired = false;
    if (movie != nullptr) {
        switch (person->type) {
            case Person::Type::Writer: fired = movie->removeWriter(gm, person->personID); break;
            case Person::Type::Director: fired = movie->removeDirector(gm, person->personID); break;
            case Person::Type::Actor: fired = movie->removeCast(gm, person->personID); break;
        }
    }
    fireMovie.clear();
    if (!fired) {
        MessagePopups::error(popups, "There was an error firing " + name);
        return;
    }
    MessagePopups::success(popups, "Success", name + " was successfully fired from this movie");
    opened();
}

}  // namespace backlot
