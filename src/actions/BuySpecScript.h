#pragma once

namespace backlot {

class GameManager;
class Movie;
class Studio;

// A studio buys a finished script from the spec-script pool, with its franchise and awards.
struct BuySpecScript {
    enum class Refusal { None, NoScript, NotSpecScript, OwnScript, NotEnoughCash };

    static Refusal check(GameManager& gm, const Movie* movie, const Studio* buyer);
    // The buyer pays the pool the script's cost and takes it over; the news reports the sale.
    static void apply(GameManager& gm, Movie& movie, Studio& buyer);
};

}  // namespace backlot
