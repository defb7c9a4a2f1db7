#include "movies/ProfitAndLoss.h"

#include "movies/Movie.h"

namespace backlot {

ProfitAndLoss ProfitAndLoss::of(GameManager& gameManager, const Movie& movie) {
    ProfitAndLoss result;
    result.budget = movie.getBudgetWOAds();
    result.marketing = movie.getMarketingBudget(gameManager);
    // The points are fixed once the movie is in theaters, so the share of the total is the sum of the
    // weekly shares.
    result.studioShare = (100 - movie.getPoints()) / 100 * movie.totalBoxOffice();
    result.net = result.studioShare - result.cost();
    return result;
}

}  // namespace backlot
