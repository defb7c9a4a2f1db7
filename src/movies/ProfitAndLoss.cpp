#include "movies/ProfitAndLoss.h"

#include <algorithm>

#include "movies/Movie.h"

namespace backlot {

ProfitAndLoss ProfitAndLoss::of(GameManager& gameManager, const Movie& movie) {
    ProfitAndLoss result;
    result.budget = movie.getBudgetWOAds();
    result.marketing = movie.getMarketingBudget(gameManager);
    if (const auto& bought = movie.purchase) {
        // The seller paid the salaries and campaigns it had bought; the buyer paid the price.
        result.priceKnown = bought->known;
        result.price = static_cast<double>(bought->price) / 1000;
        result.budget = std::max(0.0, result.budget - static_cast<double>(bought->salariesBefore) / 1000);
        result.marketing = std::max(0.0, result.marketing - static_cast<double>(bought->marketingBefore) / 1000);
    }
    // The points are fixed once the movie is in theaters, so the share of the total is the sum of the
    // weekly shares.
    result.studioShare = (100 - movie.getPoints()) / 100 * movie.totalBoxOffice();
    result.net = result.studioShare - result.cost();
    return result;
}

}  // namespace backlot
