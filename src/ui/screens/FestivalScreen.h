#pragma once

#include <QString>
#include <string>
#include <vector>

#include "simulation/FestivalAuction.h"
#include "ui/cards/PagedCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Movie;
class Studio;

// "Festival": the festival studio's judged films, five a page, and the live auction (FestivalAuction)
// of the one the player picks, in a popup driven by the frame clock.
class FestivalScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::PagedCards* movies READ moviesObject CONSTANT)
    Q_PROPERTY(backlot::CardView* auction READ auctionObject CONSTANT)
    Q_PROPERTY(QString lastSale READ lastSaleText NOTIFY lastSaleChanged)

public:
    static constexpr const char* HELP =
        "<b>Auction:</b> All movies that are released in a given movie festival are up for auction. You are able to "
        "see how many awards they each won, as well as their final review score.\n\nEach auction starts at 1M, with "
        "1M minimum increments.\n\nThe time limit for the auction is 15 seconds, with the time reseting to 5 seconds "
        "for every bid made under 5 seconds remaining.\n\nMovies won't be auctioned until you initiate it. If there "
        "are any movies that aren't auctioned off during the festival weeks, they will be sold off to AI studios at "
        "the end of the festival.";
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
    const std::string& getAuctionMovie() const { return bidding.getMovieID(); }
    // The rivals still bidding, in registry order.
    const std::vector<std::string>& getStudios() const { return bidding.getStudios(); }
    const std::string& getLeader() const { return bidding.getLeader(); }
    double getTimeLeft() const { return bidding.getTimeLeft(); }
    double getCurrentBid() const { return bidding.getCurrentBid(); }

    PagedCards* moviesObject() { return &movies; }
    CardView* auctionObject() { return &auction; }
    // Who took the last film a rival won while the player watched: "Salt and Silver went to Northgate
    // Pictures for $12.00 M"; empty when the player won it, nobody bought it, or none ran yet.
    QString lastSaleText() const { return lastSale; }

signals:
    void lastSaleChanged();

private:
    bool updateRow(const std::string& movieID, CardView& row);

    std::vector<std::string> movieIDs;
    PagedCards movies{*this, "Movies", [this] { updateUI(); }};
    CardView auction;
    FestivalAuction bidding;
    QString lastSale;
    // The frame listener of the auction clock; -1 until the screen first opens.
    int clock = -1;
};

}  // namespace backlot
