#pragma once

#include <optional>
#include <string>
#include <vector>

namespace backlot {

class GameManager;

// The live auction of one festival film: a 15-second clock set back to 5 by a late bid, bids of one
// million, and rival studios that bid once a second until they lose interest. When the clock runs out
// the leader buys the film.
class FestivalAuction {
public:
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

    // What the end of an auction came to.
    struct Sale {
        bool sold = false;
        bool playerWon = false;
        double price = 0;
    };

    // Starts the auction of the film with every studio but the festival, spec-script and player
    // studios bidding, and runs the rivals' first round. False, and nothing changes, for an unknown
    // film or while an auction runs.
    bool start(GameManager& gm, const std::string& movieID);
    // The player raises the bid by one step; PlaceBid decides whether the player may.
    void playerRaises(const std::string& playerID);
    // One bidding round of the rivals still in: from the last to the first, each one but the leader
    // stays in only while it still wants the film and can afford the next bid; one of those raises.
    void rivalRound(GameManager& gm);
    // Runs the clock on by `seconds`, with a rival round each second. True when the clock has run out:
    // finish() then ends the auction.
    bool advance(GameManager& gm, double seconds);
    // Sells the film to the leader, if there is one, and ends the auction.
    Sale finish(GameManager& gm);

    bool running() const { return timeLeft > 0; }
    bool playerLeads(const GameManager& gm) const;
    const std::string& getMovieID() const { return movieID; }
    // The rivals still bidding, in registry order.
    const std::vector<std::string>& getStudios() const { return studios; }
    const std::string& getLeader() const { return leader; }
    // Seconds left; -1 while no auction runs.
    double getTimeLeft() const { return timeLeft; }
    double getCurrentBid() const { return currentBid; }

private:
    // The leader raises the bid; a late bid sets the clock back.
    void raise(const std::string& studioID);

    std::vector<std::string> studios;
    std::string movieID;
    double timeLeft = -1;
    double lastUpdate = 0;
    double currentBid = 0;
    std::string leader;
    // The player's last (so highest) bid in this auction; none while the player has not bid.
    std::optional<double> playerHighBid;
};

}  // namespace backlot
