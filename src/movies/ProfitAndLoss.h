#pragma once

namespace backlot {

class GameManager;
class Movie;

// What a movie cost its studio and what it brought back, in millions.
struct ProfitAndLoss {
    double budget = 0;       // writer, director and cast, marketing left out
    double marketing = 0;    // the campaigns bought
    double studioShare = 0;  // the studio's part of every weekly gross, after the talent's points
    double net = 0;          // studioShare - budget - marketing

    double cost() const { return budget + marketing; }
    static ProfitAndLoss of(GameManager& gameManager, const Movie& movie);
};

}  // namespace backlot
