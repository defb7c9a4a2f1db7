/*
 * Lists the festival studio's films that are in the Marketing stage and runs a timed auction for
 * one of them. The state of the auction lives in bidding: auctionPopup starts it, bid and the
 * frame clock change it, and updateAuctionUI copies it to the panel after each of those steps.
 * When the clock reports the end, finishAuction settles the sale, rebuilds the list if the film
 * was sold and announces the result.
 */
#include "ui/screens/FestivalScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "actions/PlaceBid.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/cards/MovieCards.h"
#include "ui/art/StudioLogoPainter.h"

namespace backlot {

FestivalScreen::FestivalScreen(Engine& engine) : CustomBehaviour(engine) {}

void FestivalScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Festival");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

// The check on clock registers the listener once. Without it, each opening would add another, and
// a running auction would lose its time several times per frame. Replacing bidding also abandons
// an auction that was still running.
void FestivalScreen::initialize() {
    // The clock ticks with every frame from the first opening on; it does nothing while no auction runs.
    if (clock < 0) clock = engine.addFrameListener([this](double dt) { updateClock(dt); });
    bidding = FestivalAuction();
    lastSale.clear();
    emit lastSaleChanged();
    updateMovies();
}

void FestivalScreen::updateMovies() {
    GameManager& gm = engine.gameManager;
    std::vector<const Movie*> films;
    // Without a festival studio the list is simply empty.
    if (const Studio* fest = gm.studioManager.getStudio(StudioManager::FEST_ID)) {
        for (const std::string& id : fest->movies) {
            const Movie* movie = gm.movieManager.getMovie(id);
            if (movie && movie->stage == MovieStage::Stage::Marketing) films.push_back(movie);
        }
    }
    std::stable_sort(films.begin(), films.end(), [](const Movie* a, const Movie* b) {
        // The first two fields are swapped between a and b, which sorts them in descending order,
        // while the name stays ascending. Three awards with a review of 70 come before two awards
        // with 90; if awards and review are equal, "Ash" comes before "Birch".
        return std::tuple(b->awards.size(), b->review, a->getName()) < std::tuple(a->awards.size(), a->review, b->getName());
    });
    movieIDs.clear();
    movieIDs.reserve(films.size());
    for (const Movie* movie : films) movieIDs.push_back(movie->movieID);
    updateUI();
}

void FestivalScreen::updateUI() {
    movies.update(movieIDs, [this](const std::string& id, CardView& row) { return updateRow(id, row); });
}

bool FestivalScreen::updateRow(const std::string& movieID, CardView& view) {
    const Movie* movie = engine.gameManager.movieManager.getMovie(movieID);
    if (movie == nullptr) return false;
    CardData& row = view.data;
    MovieCards::replaceIcon(row, movie->genre);
    row.set("Name", movie->getName());
    row.set("Review", MovieCards::scoreText(movie->review));
    row.set("Awards", std::to_string(movie->awards.size()));
    row.setHandler("Card", [this, movieID] { engine.screenManager.openScreen("Movie", movieID); });
    // Both handlers capture the ID by value, as they run long after this row was filled.
    row.setHandler("Auction", [this, movieID] { auctionPopup(movieID); });
    return true;
}

void FestivalScreen::auctionPopup(const std::string& movieID) {
    // A refused start returns before any popup is shown, so the state and popup of an auction in
    // progress are left alone.
    if (!bidding.start(engine.gameManager, movieID)) return;
    engine.popupManager.ShowPopup("Auction", "", "");
    if (Popup* popup = engine.popupManager.lastPopup()) popup->setPanel(QStringLiteral("AuctionPanel.qml"));
    // Fills the panel at once, so it does not wait for the next frame to show the new film.
    updateAuctionUI();
}

// Changes only the auction state; the panel shows the result at its next redraw.
void FestivalScreen::aiBid() { bidding.rivalRound(engine.gameManager); }

void FestivalScreen::bid() {
    // A refused bid leaves the auction and the panel as they were, without a message.
    if (PlaceBid::check(engine.gameManager, bidding) != PlaceBid::Refusal::None) return;
    PlaceBid::apply(engine.gameManager, bidding);
    updateAuctionUI();
}

void FestivalScreen::updateClock(double dt) {
    if (!bidding.running()) return;
    const bool over = bidding.advance(engine.gameManager, dt);
    // The last state is drawn before the auction is settled, both within the same frame.
    updateAuctionUI();
    if (over) finishAuction();
}

void FestivalScreen::updateAuctionUI() {
    GameManager& gm = engine.gameManager;
    CardData& panel = auction.data;
    // The panel is rebuilt from nothing on every call, which is why the Bid handler is set again
    // below.
    panel.clear();
    auction.logo.clear();
    if (const Movie* movie = gm.movieManager.getMovie(bidding.getMovieID())) {
        panel.set("Name", movie->getName());
        MovieCards::replaceIcon(panel, movie->genre);
    }
    // A frame can carry the time past zero: -0.006 would print as "-0.0s", and the clamp makes it
    // "0.0s".
    panel.set("Time", fmt::format("{:.1f}s", std::max(0.0, bidding.getTimeLeft())));
    panel.set("CurrentBid", Helper::formatMoney(bidding.getCurrentBid()));
    panel.set("NextBid", Helper::formatMoney(bidding.getCurrentBid() + FestivalAuction::BID_STEP));
    const Studio* player = gm.gameInfo.studio;
    panel.set("Cash", Helper::formatMoney(player ? player->cash : 0));
    // An empty leader skips the lookup. That case and an ID without a studio both show "No bids
    // yet", with the logo left cleared.
    if (const Studio* studio = bidding.getLeader().empty() ? nullptr : gm.studioManager.getStudio(bidding.getLeader())) {
        StudioLogoPainter::createLogo(gm.studioLogoManager, studio->logo, auction.logo);
        panel.set("Leader", studio->getName(gm));
    } else {
        panel.set("Leader", "No bids yet");
    }
    panel.setHandler("Bid", [this] { bid(); });
    auction.refresh();
}

void FestivalScreen::finishAuction() {
    PopupManager& popups = engine.popupManager;
    // The auction popup must go first; clearing the queue later would also remove the success
    // message shown below.
    popups.ClearPopupQueue();
    const std::string name = [this] {
        const Movie* movie = engine.gameManager.movieManager.getMovie(bidding.getMovieID());
        return movie ? movie->getName() : std::string();
    }();
    // The names of film and buyer are resolved before finish is called, so the announcement does
    // not depend on what finish leaves in the auction state.
    const Studio* buyer = engine.gameManager.studioManager.getStudio(bidding.getLeader());
    const std::string buyerName = buyer ? buyer->getName(engine.gameManager) : std::string();
    const FestivalAuction::Sale result = bidding.finish(engine.gameManager);
    lastSale.clear();
    // An unsold film changes neither the list nor the text, which stays empty. A win by the player
    // is told in a popup, a rival's only through lastSale, so the signal goes out in every case to
    // clear or replace the old line.
    if (result.sold) {
        updateMovies();
        if (result.playerWon)
            MessagePopups::success(popups, "Success", "You successfully won " + name + " for " + Helper::formatMoney(result.price));
        else
            lastSale = QString::fromStdString(name + " went to " + buyerName + " for $" + Helper::formatMoney(result.price));
    }
    emit lastSaleChanged();
    updateAuctionUI();
}

}  // namespace backlot
