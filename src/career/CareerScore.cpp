/*
 * Adds up a career's score from the films, the studio and the career's own record, keeping each
 * part beside the total. The weights repeat those spelled out in FORMULA, so the two have to
 * change together.
 */
#include "career/CareerScore.h"

#include <algorithm>
#include <cmath>

#include "career/Career.h"
#include "career/CareerFigures.h"
#include "core/GameManager.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {

CareerScore CareerScore::of(GameManager& gm, const Career& career) {
    CareerScore s;
    for (const Movie* movie : CareerFigures::films(gm)) s.boxOffice += movie->totalBoxOffice();
    if (const Studio* studio = gm.gameInfo.studio) {
        s.prestige = studio->prestige;
        // A loss counts as 0 and takes nothing off the score.
        s.cashGained = std::max(0.0, studio->cash - gm.gameInfo.startingCash);
    }
    s.wins = CareerFigures::awards(gm, -1, true);
    s.nominations = CareerFigures::awards(gm, -1, false);
    s.milestones = static_cast<int>(career.milestones.size());
    s.goalsMet = career.goalsMetInAll();
    s.confidence = career.confidence;
    s.scenarioWon = career.scenario && career.scenario->status == Scenario::Status::Won;
    // Nominations include wins, so an award won brings 50 + 10 = 60 points.
    const double total = s.boxOffice / 10 + 100.0 * s.prestige + 50.0 * s.wins + 10.0 * s.nominations +
                         25.0 * s.milestones + 20.0 * s.goalsMet + 2.0 * s.confidence + s.cashGained / 20 +
                         (s.scenarioWon ? 500.0 : 0.0);
    s.total = static_cast<std::int64_t>(std::nearbyint(total));
    return s;
}

}  // namespace backlot
