#include "movies/ProfitAndLoss.h"

#include <algorithm>
#include <cstddef>

#include "core/Helper.h"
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
    result.forfeited = movie.account.forfeited;
    // The shares as paid; those of weeks paid before the account was kept (a film in theaters when the
    // game began, or a save that kept none) from the recorded grosses. The points are fixed once the movie
    // is in theaters, so the share of their total is the sum of their weekly shares.
    const std::size_t weeks = movie.boxOffice.size();
    const std::size_t paid = std::min<std::size_t>(static_cast<std::size_t>(std::max(movie.account.weeksPaid, 0)), weeks);
    double earlier = 0;
    for (std::size_t k = 0; k < weeks - paid; ++k) earlier += movie.boxOffice[k].amount;
    result.studioShare = movie.account.sharePaid + (100 - movie.getPoints()) / 100 * Helper::round3(earlier);
    result.exact = movie.account.known && paid == weeks;
    result.net = result.studioShare - result.cost();
    return result;
}

}  // namespace backlot
