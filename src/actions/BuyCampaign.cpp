/*
 * Sells a studio one marketing campaign for a movie. apply() pays and records without checking
 * again, so check() must pass first.
 */
#include "actions/BuyCampaign.h"

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {

BuyCampaign::Refusal BuyCampaign::check(const GameManager& gm, const Studio* studio, const Movie* movie,
                                        std::int32_t index, Buyer buyer) {
    const MarketingManager& marketing = gm.marketingManager;
    if (movie == nullptr || index < 0 || static_cast<std::size_t>(index) >= marketing.options.size())
        return Refusal::InvalidTarget;
    if (movie->checkBought(index)) return Refusal::AlreadyBought;
    // No studio counts as no cash, and leaving here keeps the reads of studio->cash below valid.
    if (studio == nullptr) return Refusal::NotEnoughCash;
    const double cost = marketing.getCost(index);
    // A campaign costing 5 with 5 in cash is sold to the player but refused to a rival.
    const bool affordable = buyer == Buyer::Player ? cost <= studio->cash : cost < studio->cash;
    return affordable ? Refusal::None : Refusal::NotEnoughCash;
}

void BuyCampaign::apply(GameManager& gm, Studio& studio, Movie& movie, std::int32_t index) {
    studio.setCash(studio.cash - gm.marketingManager.getCost(index));
    movie.addMarketingID(index);
}

}  // namespace backlot
