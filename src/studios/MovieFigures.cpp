/*
 * Walks a list of movie ids and looks each one up at the time of the call, so the figures follow
 * the current registry. An id listed twice counts twice.
 */
#include "studios/MovieFigures.h"

#include "core/GameManager.h"
#include "core/Helper.h"

namespace backlot {

int MovieFigures::getReleases(GameManager& gameManager, const std::vector<std::string>& movieIDs) {
    int releases = 0;
    for (const std::string& id : movieIDs) {
        const Movie* movie = gameManager.movieManager.getMovie(id);
        if (movie != nullptr &&
            (movie->stage == MovieStage::Stage::Release || movie->stage == MovieStage::Stage::Done))
            ++releases;
    }
    return releases;
}

double MovieFigures::getTotalBoxOffice(GameManager& gameManager, const std::vector<std::string>& movieIDs) {
    double total = 0;
    for (const std::string& id : movieIDs)
        if (const Movie* movie = gameManager.movieManager.getMovie(id)) total += movie->totalBoxOffice();
    // Rounding once, after the sum, keeps small per-movie rounding errors from adding up.
    return Helper::round3(total);
}

}  // namespace backlot
