/*
 * Lets the player raise the running auction by one step. The check must give None before the bid
 * is applied, since applying uses the player's studio without testing for it.
 */
#include "actions/PlaceBid.h"

#include "core/GameManager.h"
#include "simulation/FestivalAuction.h"
#include "studios/Studio.h"

namespace backlot {

PlaceBid::Refusal PlaceBid::check(const GameManager& gm, const FestivalAuction& auction) {
    const Studio* player = gm.gameInfo.studio;
    if (auction.getMovieID().empty() || player == nullptr) return Refusal::NoAuction;
    if (auction.playerLeads(gm)) return Refusal::AlreadyLeading;
    if (auction.getTimeLeft() <= 0) return Refusal::ClockOut;
    // Strictly more is needed: if the next bid is 12, cash of 12 is refused.
    if (!(player->cash > auction.getCurrentBid() + FestivalAuction::BID_STEP)) return Refusal::NotEnoughCash;
    return Refusal::None;
}

void PlaceBid::apply(GameManager& gm, FestivalAuction& auction) { auction.playerRaises(gm.gameInfo.studio->studioID); }

}  // namespace backlot
