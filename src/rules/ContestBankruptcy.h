#pragma once

namespace backlot {

class GameManager;
class Studio;

// A rival that can neither pay nor borrow closes: it trades no more, its films in theaters earn for its
// creditors, its franchises go to the other studios at auction (or lie dormant when nobody bids), and a
// new studio with a generated name and logo is founded in its place, so the market keeps its rivals.
struct ContestBankruptcy {
    // What a newly founded studio starts with.
    static constexpr double SUCCESSOR_CASH = 150;
    static constexpr int SUCCESSOR_PRESTIGE = 2;
    // A franchise's price: a base and a part per point of popularity; a bidder must hold ten times it.
    static constexpr double FRANCHISE_BASE_PRICE = 2;
    static constexpr double FRANCHISE_PRICE_PER_POINT = 0.3;

    static void close(GameManager& gm, Studio& studio);
    // For worlds that play on after the player's bankruptcy (the balance report, benchmarks): the
    // player's studio closes as a rival's would, without a successor, and the calendar runs again.
    static void retirePlayer(GameManager& gm);
    // Adds a new studio with a generated id, name and logo to the registry and returns it.
    static Studio* foundSuccessor(GameManager& gm);
};

}  // namespace backlot
