#include "ui/screens/FestivalScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "studios/Studio.h"
#include "ui/Engine.h"
#include "ui/MessagePopups.h"
#include "ui/MovieCards.h"
#include "ui/StudioLogoPainter.h"

namespace backlot {

FestivalScreen::FestivalScreen(Engine& engine) : CustomBehaviour(engine) {}

void FestivalScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Festival");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void FestivalScreen::initialize() {
    // The clock ticks with every frame from the first opening on; it does nothing while no auction runs.
    if (clock < 0) clock = engine.addFrameListener([this](double dt) { updateClock(dt); });
    auctionMovie.clear();
    studios.clear();
    leader.clear();
    currentBid = 0;
    timeLeft = -1;
    lastUpdate = 0;
    updateMovies();
}

void FestivalScreen::updateMovies() {
    GameManager& gm = engine.gameManager;
    std::vector<const Movie*> films;
    if (const Studio* fest = gm.studioManager.getStudio(StudioManager::FEST_ID)) {
        for (const std::string& id : fest->movies) {
            const Movie* movie = gm.movieManager.getMovie(id);
            if (movie && movie->stage == MovieStage::Stage::Marketing) films.push_back(movie);
        }
    }
    std::stable_sort(films.begin(), films.end(), [](const Movie* a, const Movie* b) {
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
    row.setHandler("Auction", [this, movieID] { auctionPopup(movieID); });
    return true;
}

void FestivalScreen::auctionPopup(const std::string& movieID) {
    GameManager& gm = engine.gameManager;
    if (!auctionMovie.empty() || gm.movieManager.getMovie(movieID) == nullptr) return;
    auctionMovie = movieID;
    currentBid = 0;
    timeLeft = AUCTION_SECONDS;
    lastUpdate = ROUND_SECONDS;
    leader.clear();
    studios.clear();
    const std::string player = gm.gameInfo.studio ? gm.gameInfo.studio->studioID : std::string();
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (id != StudioManager::FEST_ID && id != StudioManager::SPEC_ID && id != player) studios.push_back(id);
    engine.popupManager.ShowPopup("Auction", "", "");
    if (Popup* popup = engine.popupManager.lastPopup()) popup->setPanel(QStringLiteral("AuctionPanel.qml"));
    aiBid();
    updateAuctionUI();
}

void FestivalScreen::aiBid() {
    GameManager& gm = engine.gameManager;
    const Movie* movie = gm.movieManager.getMovie(auctionMovie);
    if (movie == nullptr) return;
    const double cost = movie->getCost(gm);
    const double next = currentBid + BID_STEP;
    std::vector<std::string> willing;
    // From the last studio to the first; an unwilling rival leaves the auction for good.
    for (std::size_t i = studios.size(); i-- > 0;) {
        if (studios[i] == leader) continue;
        const Studio* studio = gm.studioManager.getStudio(studios[i]);
        if (studio != nullptr && next <= cost * Rand::randF(MIN_INTEREST, MAX_INTEREST) &&
            next <= CASH_SHARE * studio->getSpendableCash(gm)) {
            willing.push_back(studios[i]);
        } else {
            studios.erase(studios.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (willing.empty()) return;
    leader = willing[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(willing.size())))];
    currentBid += BID_STEP;
    timeLeft = std::max(timeLeft, LATE_BID_SECONDS);
}

bool FestivalScreen::playerLeads() const {
    const Studio* player = engine.gameManager.gameInfo.studio;
    return player != nullptr && !leader.empty() && leader == player->studioID;
}

void FestivalScreen::bid() {
    const Studio* player = engine.gameManager.gameInfo.studio;
    if (auctionMovie.empty() || player == nullptr || playerLeads() || timeLeft <= 0) return;
    if (!(player->cash > currentBid + BID_STEP)) return;
    leader = player->studioID;
    currentBid += BID_STEP;
    timeLeft = std::max(timeLeft, LATE_BID_SECONDS);
    updateAuctionUI();
}

void FestivalScreen::updateClock(double dt) {
    if (timeLeft <= 0) return;
    timeLeft -= dt;
    lastUpdate -= dt;
    if (lastUpdate <= 0) {
        aiBid();
        lastUpdate = ROUND_SECONDS;
    }
    updateAuctionUI();
    if (timeLeft <= 0) finishAuction();
}

void FestivalScreen::updateAuctionUI() {
    GameManager& gm = engine.gameManager;
    CardData& panel = auction.data;
    panel.clear();
    auction.logo.clear();
    if (const Movie* movie = gm.movieManager.getMovie(auctionMovie)) {
        panel.set("Name", movie->getName());
        MovieCards::replaceIcon(panel, movie->genre);
    }
    panel.set("Time", fmt::format("{:.1f}s", std::max(0.0, timeLeft)));
    panel.set("CurrentBid", Helper::formatMoney(currentBid));
    panel.set("NextBid", Helper::formatMoney(currentBid + BID_STEP));
    const Studio* player = gm.gameInfo.studio;
    panel.set("Cash", Helper::formatMoney(player ? player->cash : 0));
    if (const Studio* studio = leader.empty() ? nullptr : gm.studioManager.getStudio(leader)) {
        StudioLogoPainter::createLogo(gm.studioLogoManager, studio->logo, auction.logo);
        panel.set("Leader", studio->getName(gm));
    }
    panel.setHandler("Bid", [this] { bid(); });
    auction.refresh();
}

void FestivalScreen::finishAuction() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    GameManager& gm = engine.gameManager;
    Movie* movie = gm.movieManager.getMovie(auctionMovie);
    Studio* buyer = leader.empty() ? nullptr : gm.studioManager.getStudio(leader);
    if (movie != nullptr && buyer != nullptr) {
        const bool won = playerLeads();
        const double price = currentBid;
        gm.movieManager.buyMovie(*movie, *buyer, price);
        updateMovies();
        if (won) MessagePopups::success(popups, "Success", "You successfully won " + movie->getName() + " for " + Helper::formatMoney(price));
    }
    leader.clear();
    currentBid = 0;
    auctionMovie.clear();
    timeLeft = -1;
    lastUpdate = 0;
    updateAuctionUI();
}

}  // namespace backlot
