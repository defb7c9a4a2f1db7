/*
 * Decides whether the player may set a movie's release countdown, and sets it; apply tests
 * nothing, so check must come first.
 */
#include "actions/SetReleaseDate.h"

#include <algorithm>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {

SetReleaseDate::Refusal SetReleaseDate::check(const GameManager& gm, const Movie* movie, std::optional<int> weeks) {
    // Must stay first: the tests below read the movie.
    if (movie == nullptr) return Refusal::NoMovie;
    const Studio* own = gm.gameInfo.studio;
    if (own == nullptr || movie->studioID != own->studioID) return Refusal::NotYours;
    if (movie->stage != MovieStage::Stage::Marketing) return Refusal::NotInMarketing;
    if (!weeks) return Refusal::NotAWholeNumber;
    return Refusal::None;
}

void SetReleaseDate::apply(Movie& movie, int weeks) { movie.setWeeksLeft(std::max(0, weeks)); }

}  // namespace backlot
