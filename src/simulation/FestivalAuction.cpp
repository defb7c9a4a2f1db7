/*
 * Runs one festival auction at a time as a countdown driven by the caller. After start, advance
 * moves the clock and triggers rival rounds, while player bids come in between; once advance
 * returns true, finish must be called to settle the sale and free the object. Rival and player
 * bids go through the same raise step, so both extend a late clock.
 */
#include "simulation/FestivalAuction.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {

bool FestivalAuction::start(GameManager& gm, const std::string& filmID) {
    if (!movieID.empty() || gm.movieManager.getMovie(filmID) == nullptr) return false;
    movieID = filmID;
    currentBid = 0;
    timeLeft = AUCTION_SECONDS;
    lastUpdate = ROUND_SECONDS;
    leader.clear();
    playerHighBid.reset();
    studios.clear();
    const std::string player = gm.gameInfo.studio ? gm.gameInfo.studio->studioID : std::string();
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (id != StudioManager::FEST_ID && id != StudioManager::SPEC_ID && id != player) studios.push_back(id);
    // Rivals may bid at once, before any time has passed; the next round is a full ROUND_SECONDS
    // away.
    rivalRound(gm);
    return true;
}

void FestivalAuction::raise(const std::string& studioID) {
    leader = studioID;
    currentBid += BID_STEP;
    // With 3 seconds left the clock goes back to 5; with 9 left it stays at 9.
    timeLeft = std::max(timeLeft, LATE_BID_SECONDS);
}

void FestivalAuction::rivalRound(GameManager& gm) {
    const Movie* movie = gm.movieManager.getMovie(movieID);
    if (movie == nullptr) return;
    const double cost = movie->getCost(gm);
    const double next = currentBid + BID_STEP;
    std::vector<std::string> willing;
    // From the last studio to the first; an unwilling rival leaves the auction for good.
    for (std::size_t i = studios.size(); i-- > 0;) {
        // The leader is skipped before the checks, so it keeps its place even if it could not pay
        // for the next step.
        if (studios[i] == leader) continue;
        const Studio* studio = gm.studioManager.getStudio(studios[i]);
        // For a next bid of 9 on a film costing 10, the draw must reach 0.9 and spendable cash
        // must be at least 60.
        if (studio != nullptr && next <= cost * Rand::randF(MIN_INTEREST, MAX_INTEREST) &&
            next <= CASH_SHARE * studio->getSpendableCash(gm)) {
            willing.push_back(studios[i]);
        } else {
            // Walking backwards keeps the indexes still to be visited valid after an erase.
            studios.erase(studios.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (willing.empty()) return;
    raise(willing[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(willing.size())))]);
}

bool FestivalAuction::playerLeads(const GameManager& gm) const {
    const Studio* player = gm.gameInfo.studio;
    return player != nullptr && !leader.empty() && leader == player->studioID;
}

void FestivalAuction::playerRaises(const std::string& playerID) {
    raise(playerID);
    playerHighBid = currentBid;
}

bool FestivalAuction::advance(GameManager& gm, double seconds) {
    if (timeLeft <= 0) return false;
    timeLeft -= seconds;
    lastUpdate -= seconds;
    // The round comes before the final clock test, so a rival bid in the last moment can revive an
    // auction whose time had just dropped below zero.
    if (lastUpdate <= 0) {
        rivalRound(gm);
        lastUpdate = ROUND_SECONDS;
    }
    return timeLeft <= 0;
}

FestivalAuction::Sale FestivalAuction::finish(GameManager& gm) {
    Sale sale;
    Movie* movie = gm.movieManager.getMovie(movieID);
    Studio* buyer = leader.empty() ? nullptr : gm.studioManager.getStudio(leader);
    if (movie != nullptr && buyer != nullptr) {
        // The result is read while the leader and bid are still set, as the reset below wipes
        // both.
        sale = {true, playerLeads(gm), currentBid};
        gm.movieManager.buyMovie(*movie, *buyer, currentBid);
        gm.news.auction(*movie, *buyer, currentBid, playerHighBid);
    }
    leader.clear();
    playerHighBid.reset();
    currentBid = 0;
    // An empty movieID is what lets start accept another film.
    movieID.clear();
    timeLeft = -1;
    lastUpdate = 0;
    return sale;
}

}  // namespace backlot
