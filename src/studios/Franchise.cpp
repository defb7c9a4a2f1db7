#include "studios/Franchise.h"

#include "studios/MovieFigures.h"

namespace backlot {

void Franchise::initiate() {
    if (initiated) return;
    initiated = true;
    franchiseID.clear();
    studioID.clear();
    popularity = DEFAULT_POPULARITY;
    name.clear();
    movies.clear();
    awards.clear();
}

int Franchise::getReleases(GameManager& gameManager) const {
    return MovieFigures::getReleases(gameManager, movies);
}

double Franchise::getTotalBoxOffice(GameManager& gameManager) const {
    return MovieFigures::getTotalBoxOffice(gameManager, movies);
}

}  // namespace backlot
