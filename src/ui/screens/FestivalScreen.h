#pragma once

#include <string>
#include <vector>

#include "ui/CardView.h"
#include "ui/CustomBehaviour.h"
#include "ui/PagedCards.h"

namespace backlot {

class Movie;
class Studio;

// "Festival": the festival studio's judged films, five a page, and the live auction of the one the
// player picks: a 15-second clock set back to 5 by a late bid, bids of one million, and rival studios
// that bid once a second until they lose interest. The winner buys the film.
class FestivalScreen : public CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QObject* movies READ moviesObject CONSTANT)
    Q_PROPERTY(QObject* auction READ auctionObject CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Auction:</b> All movies that are released in a given movie festival are up for auction. You are able to "
        "see how many awards they each won, as well as their final review score.\n\nEach auction starts at 1M, with "
        "1M minimum increments.\n\nThe time limit for the auction is 15 seconds, with the time reseting to 5 seconds "
        "for every bid made under 5 seconds remaining.\n\nMovies won't be auctioned until you initiate it. If there "
        "are any movies that aren't auctioned off during the festival weeks, they will be sold off to AI studios at "
        "the end of the festival.";
    static constexpr double AUCTION_SECONDS = 15;
    // A bid placed with less time left sets the clock back to this.
    static constexpr double LATE_BID_SECONDS = 5;
    // Seconds between two rounds of the rivals' bids.
    static constexpr double ROUND_SECONDS = 1;
    static constexpr double BID_STEP = 1;
    // A rival bids at most this share of its spendable cash, and at most the film's cost times a fresh
    // draw in this range.
    static constexpr double CASH_SHARE = 0.15;
    static constexpr double MIN_INTEREST = 0.6;
    static constexpr double MAX_INTEREST = 1.2;

    explicit FestivalScreen(Engine& engine);

    void opened() override;
    void initialize();
    // The festival studio's films waiting for a buyer: most award records first, then the best
    // reviewed, then by name.
    void updateMovies();
    void updateUI();

    // Starts the auction of the film; nothing for an unknown film or while an auction runs.
    void auctionPopup(const std::string& movieID);
    // The player's bid button.
    void bid();
    // One bidding round of the rival studios still in the auction.
    void aiBid();
    // One frame of the auction clock.
    void updateClock(double dt);
    void updateAuctionUI();
    // Sells the film to the leader, if any, and returns to the list.
    void finishAuction();

    PagedCards& getMovies() { return movies; }
    const std::vector<std::string>& getMovieIDs() const { return movieIDs; }
    CardView& getAuction() { return auction; }
    const std::string& getAuctionMovie() const { return auctionMovie; }
    // The rivals still bidding, in registry order.
    const std::vector<std::string>& getStudios() const { return studios; }
    const std::string& getLeader() const { return leader; }
    double getTimeLeft() const { return timeLeft; }
    double getCurrentBid() const { return currentBid; }

    QObject* moviesObject() { return &movies; }
    QObject* auctionObject() { return &auction; }

private:
    bool updateRow(const std::string& movieID, CardView& row);
    bool playerLeads() const;

    std::vector<std::string> movieIDs;
    PagedCards movies{*this, "Movies", [this] { updateUI(); }};
    CardView auction;
    std::vector<std::string> studios;
    std::string auctionMovie;
    double timeLeft = -1;
    double lastUpdate = 0;
    double currentBid = 0;
    std::string leader;
    // The frame listener of the auction clock; -1 until the screen first opens.
    int clock = -1;
};

}  // namespace backlot
