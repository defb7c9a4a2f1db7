#pragma once

namespace backlot {

class GameManager;
class Movie;

// What a movie cost its studio and what it brought back, in millions.
struct ProfitAndLoss {
    double price = 0;        // what the studio paid to buy it (0 for one it made)
    bool priceKnown = true;  // false: it may have been bought before the save kept prices
    double budget = 0;       // writer, director and cast the studio paid for, marketing left out
    double marketing = 0;    // the campaigns the studio bought
    double forfeited = 0;    // the salaries of people fired from it that were not refunded
    double studioShare = 0;  // the studio's part of every weekly gross, after the talent's points
    // False: some of the share is worked out from the recorded (rounded) grosses, not as paid, and
    // firings before the save kept accounts are not counted.
    bool exact = true;
    double net = 0;          // studioShare - cost()

    double cost() const { return price + budget + marketing + forfeited; }
    static ProfitAndLoss of(GameManager& gameManager, const Movie& movie);
};

}  // namespace backlot
