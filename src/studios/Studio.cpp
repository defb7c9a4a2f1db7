#include "studios/Studio.h"

#include <algorithm>

#include "core/GameManager.h"
#include "studios/MovieFigures.h"

namespace backlot {

void Studio::initiate() {
    if (initiated) return;
    initiated = true;
    cash = 50;
    prestige = 5;
    studioID.clear();
    movies.clear();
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

double Studio::getSpendableCash(GameManager& gameManager) const {
    double spendable = cash;
    for (const std::string& id : movies) {
        const Movie* movie = gameManager.movieManager.getMovie(id);
        if (movie == nullptr || movie->stage == MovieStage::Stage::Marketing ||
            movie->stage == MovieStage::Stage::Release)
            continue;
        spendable -= std::max(0.0, movie->targetBudget - movie->getBudget(gameManager));
    }
    return spendable;
}

int Studio::getReleases(GameManager& gameManager) const { return MovieFigures::getReleases(gameManager, movies); }

double Studio::getTotalBoxOffice(GameManager& gameManager) const {
    return MovieFigures::getTotalBoxOffice(gameManager, movies);
}

void Studio::removeFirst(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

}  // namespace backlot
