#pragma once

namespace backlot {

class FestivalAuction;
class GameManager;

// The player bids one step more in the running festival auction.
struct PlaceBid {
    // The player's cash must stay above the next bid.
    enum class Refusal { None, NoAuction, AlreadyLeading, ClockOut, NotEnoughCash };

    static Refusal check(const GameManager& gm, const FestivalAuction& auction);
    static void apply(GameManager& gm, FestivalAuction& auction);
};

}  // namespace backlot
