#include "studios/Studio.h"

#include <algorithm>

#include "core/GameManager.h"
#include "persistence/Parser.h"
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

std::string Studio::output() const {
    return studioID + ',' + logo.output() + ',' + Parser::formatFloat(cash) + ',' + std::to_string(prestige);
}

bool Studio::load(std::string_view line) {
    std::vector<Parser::Val> v;
    if (!Parser::readLine(line, "%s,%s,%f,%i", v)) return false;
    awards.clear();
    if (!logo.load(v[1].s)) return false;
    movies.clear();
    franchises.clear();
    studioID = std::move(v[0].s);
    cash = v[2].f;
    prestige = v[3].i;
    return true;
}

}  // namespace backlot
