/*
 * Builds a studio's career figures in two independent passes, first over its movie ids and then
 * over its award ids. Each id is looked up in its manager and skipped when it no longer resolves,
 * so the studio's own lists may hold stale ids. The result is a fresh value with nothing cached,
 * so it has to be computed again after a release or an award.
 */
#include "studios/StudioCareer.h"

#include <algorithm>

#include "core/GameManager.h"
#include "studios/Studio.h"

namespace backlot {

StudioCareer StudioCareer::of(GameManager& gameManager, const Studio& studio) {
    StudioCareer career;
    for (const std::string& id : studio.movies) {
        const Movie* movie = gameManager.movieManager.getMovie(id);
        if (movie == nullptr || movie->stage < MovieStage::Stage::Release) continue;
        const double budget = movie->getBudget(gameManager);
        const double office = movie->totalBoxOffice();
        const double opening = movie->boxOffice.empty() ? 0 : movie->boxOffice.front().amount;
        // A movie that cost nothing has no ratio to speak of.
        const double ratio = budget > 0 ? office / budget : 0;
        ++career.totalMovies;
        if (budget <= INDEPENDENT_BUDGET) ++career.independentMovies;
        if (budget >= BLOCKBUSTER_BUDGET) ++career.blockbusterMovies;
        career.bestTotal = std::max(career.bestTotal, office);
        career.bestOpening = std::max(career.bestOpening, opening);
        career.bestRatio = std::max(career.bestRatio, ratio);
        // The counts are cumulative: a ratio of 3.5 raises the counters for 2 and for 3, but not
        // those for 4 and 5.
        for (std::size_t i = 0; i < RATIOS.size(); ++i)
            if (ratio >= RATIOS[i]) ++career.ratioCounts[i];
        // Points are taken as a percentage of the gross: 200 with 10 points adds 180. The budget
        // is not deducted.
        career.earnings += office * (100 - movie->getPoints()) / 100;
    }
    for (const std::string& id : studio.awards) {
        const AwardInfo* award = gameManager.awardManager.getAwardInfo(id);
        // The show id indexes the fixed-size tallies, so an id outside 0 to 4 is dropped here. The
        // sign is tested before the cast, which would turn a negative id into a huge index.
        if (award == nullptr || award->awardShowID < 0 || static_cast<std::size_t>(award->awardShowID) >= SHOW_COUNT)
            continue;
        const auto show = static_cast<std::size_t>(award->awardShowID);
        ++career.nominations[show];
        // A win has already been counted as a nomination above, so wins never exceed nominations.
        if (award->status != AwardInfo::Status::Winner) continue;
        ++career.wins[show];
        if (show == 0 && award->category == AwardInfo::Category::Picture) ++career.bestPictures;
    }
    return career;
}

}  // namespace backlot
