#pragma once

#include <cstdint>

namespace backlot {

class GameManager;
class Movie;
class Studio;

// A studio buys one marketing campaign for one of its movies.
struct BuyCampaign {
    enum class Refusal { None, InvalidTarget, AlreadyBought, NotEnoughCash };
    // Who pays decides how far the cash stretches: the player may spend the last dollar on a campaign
    // (cost up to the cash), a rival studio stops short of it (cost strictly below the cash).
    enum class Buyer { Player, Rival };

    static Refusal check(const GameManager& gm, const Studio* studio, const Movie* movie, std::int32_t index,
                         Buyer buyer);
    // The studio pays for campaign `index` and the movie records it; `check` has passed.
    static void apply(GameManager& gm, Studio& studio, Movie& movie, std::int32_t index);
};

}  // namespace backlot
