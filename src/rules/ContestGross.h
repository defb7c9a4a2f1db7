#pragma once

#include <cmath>
#include <cstdint>

#include "simulation/GrossCauses.h"

namespace backlot {

// One weekly gross under the Contest rules: a product of factors, each at 1 (or its neutral value) for
// an average film in an average week, so that the gross splits into its causes exactly.
struct ContestGross {
    // Millions a week that a film the whole audience knows of and wants to see would take, at the
    // reference ticket price, in an empty market.
    static constexpr double AUDIENCE = 65;
    // An average film: a third of the audience knows of it, and it keeps half of what it draws
    // against the week's competition.
    static constexpr double NEUTRAL_AWARENESS = 1.0 / 3;
    static constexpr double NEUTRAL_COMPETITION = 0.5;
    // The audience grows slower than demand: twice the pull brings less than twice the gross, so that
    // the biggest films are no sure thing.
    static constexpr double DEMAND_POWER = 0.75;

    std::int32_t week = 0;
    double awareness = 0;    // share of the audience the marketing made aware of the film
    double wordOfMouth = 1;  // awareness after the weeks of word of mouth, over `awareness`
    double competition = 1;  // share of its demand the film keeps against the week's other films
    double ticketPrice = 1;  // the week's ticket price against the reference price
    double reviews = 1, stars = 1, franchise = 1, genre = 1, storyArc = 1, ratingRuntime = 1, season = 1;
    double decay = 1;  // the audience that already saw it
    double luck = 1;

    // What the film draws before competition and price, in shares of the whole audience.
    double demand() const {
        return std::pow(awareness * wordOfMouth * reviews * stars * franchise * genre * storyArc * ratingRuntime *
                            season * decay * luck,
                        DEMAND_POWER);
    }
    double gross() const { return AUDIENCE * demand() * competition * ticketPrice; }

    // The causes of the gross as recorded (three decimals): an average film's gross, then each factor's
    // share of the difference by its log-change, so they add up exactly.
    GrossCauses explain(double recordedGross) const;
};

}  // namespace backlot
