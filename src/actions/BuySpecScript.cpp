/*
 * Sells a spec-pool script to a studio; apply() does not repeat the tests, so check() must pass
 * first.
 */
#include "actions/BuySpecScript.h"

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {

BuySpecScript::Refusal BuySpecScript::check(GameManager& gm, const Movie* movie, const Studio* buyer) {
    if (movie == nullptr || buyer == nullptr) return Refusal::NoScript;
    if (movie->studioID != StudioManager::SPEC_ID) return Refusal::NotSpecScript;
    if (buyer->studioID == movie->studioID) return Refusal::OwnScript;
    // Exactly the price is enough.
    if (movie->getCost(gm) > buyer->cash) return Refusal::NotEnoughCash;
    return Refusal::None;
}

void BuySpecScript::apply(GameManager& gm, Movie& movie, Studio& buyer) {
    // Priced once, before the sale, so that the payment and the news report carry the same sum.
    const double cost = movie.getCost(gm);
    gm.movieManager.buyMovie(movie, buyer, cost);
    gm.news.scriptBought(movie, buyer, cost);
}

}  // namespace backlot
