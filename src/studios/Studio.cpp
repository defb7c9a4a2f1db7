/*
 * Holds a studio's money, logo and id lists, and works out how much of its cash is still free.
 * Movies sit in two lists: the full one feeds the release and box office figures, while the
 * shorter open list feeds the spendable cash. The add, remove, clear and close methods keep the
 * two in step. Only the id, logo, cash and prestige go through the saved form.
 */
#include "studios/Studio.h"

#include <algorithm>

#include "core/GameManager.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveWriter.h"
#include "studios/MovieFigures.h"

namespace backlot {

void Studio::initiate() {
    // The constructor has already set these starting values, so a later call, including one
    // through create, keeps what the studio holds.
    if (initiated) return;
    initiated = true;
    cash = 50;
    prestige = 5;
    studioID.clear();
    clearMovies();
    franchises.clear();
    awards.clear();
    logo = StudioLogo();
}

void Studio::create(GameManager&) { initiate(); }

void Studio::create(GameManager& gameManager, const StudioLogo& newLogo) {
    create(gameManager);
    logo = newLogo;
}

std::string Studio::getName(GameManager& gameManager) const {
    return logo.name + " " + gameManager.studioLogoManager.getSurname(logo.surname);
}

namespace {

// The unspent part of the movie's target budget that spendable cash holds back (none in Marketing or Release).
double committedCash(GameManager& gameManager, const Movie& movie) {
    if (movie.stage == MovieStage::Stage::Marketing || movie.stage == MovieStage::Stage::Release) return 0;
    // A target of 80 with 30 spent holds back 50; with 95 spent the result is 0, so an overspend
    // does not raise the spendable cash.
    return std::max(0.0, movie.targetBudget - movie.getBudget(gameManager));
}

}  // namespace

void Studio::addMovie(const std::string& movieID, bool open) {
    movies.push_back(movieID);
    if (open) openMovies.push_back(movieID);
}

void Studio::removeMovie(const std::string& movieID) {
    removeFirst(movies, movieID);
    removeFirst(openMovies, movieID);
}

void Studio::clearMovies() {
    movies.clear();
    openMovies.clear();
}

bool Studio::isOpen(GameManager& gameManager, const Movie& movie) {
    // A Done movie can still be open: its unspent target budget counts because only Marketing and
    // Release are exempt.
    return movie.stage != MovieStage::Stage::Done || gameManager.movieManager.activeMovies.contains(movie.movieID) ||
           committedCash(gameManager, movie) > 0;
}

void Studio::closeMovie(GameManager& gameManager, const Movie& movie) {
    // The movie must have left activeMovies before this call; otherwise isOpen still returns true
    // and it stays in the open list.
    if (!isOpen(gameManager, movie)) removeFirst(openMovies, movie.movieID);
}

// Only open movies can hold cash back: a closed one would subtract exactly zero, so skipping it keeps the sum.
double Studio::getSpendableCash(GameManager& gameManager) const {
    double spendable = cash;
    for (const std::string& id : openMovies) {
        if (const Movie* movie = gameManager.movieManager.getMovie(id)) spendable -= committedCash(gameManager, *movie);
    }
    return spendable;
}

int Studio::getReleases(GameManager& gameManager) const { return MovieFigures::getReleases(gameManager, movies); }

double Studio::getTotalBoxOffice(GameManager& gameManager) const {
    return MovieFigures::getTotalBoxOffice(gameManager, movies);
}

void Studio::removeFirst(std::vector<std::string>& list, const std::string& id) {
    // Removes one occurrence and keeps the order of the rest; an absent id changes nothing, which
    // suits movies that were never in the open list.
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

std::string Studio::output() const { return SaveWriter::textOf(*this); }

void Studio::output(SaveWriter& out) const {
    out.text(studioID);
    logo.output(out);
    out.decimal(cash).integer(prestige);
}

bool Studio::load(std::string_view line) {
    // The lists are emptied before reading, so they are gone even when the line fails to load.
    awards.clear();
    clearMovies();
    franchises.clear();
    return RecordReader::read(line, [this](RecordReader& fields) {
        // The logo is read as a nested group between the id and the cash, the same order in which
        // output writes them.
        return fields.text(studioID) && fields.record([this](RecordReader& group) { return logo.read(group); }) &&
               fields.decimal(cash, Limits::MONEY) && fields.integer(prestige, Limits::PRESTIGE_LEVEL);
    });
}

}  // namespace backlot
