#pragma once

namespace backlot {

// Why one weekly gross came out as it did: every factor of the box-office formula for that week, so a
// screen can explain a hit or a flop. Kept in memory only: a loaded game has none for the grosses earned
// before the load, so match entries to grosses by `week`.
struct GrossBreakdown {
    int week = 0;               // absolute week of the gross
    int moviesInTheaters = 0;   // competitors sharing the market, this movie included
    double reach = 0;           // the movie's marketing reach, also the first term of the sum
    double reachTotal = 0;      // the market's decayed reach (at least 15)
    double marketShare = 0;     // reach / reachTotal, at most 0.6
    double trend = 0;           // genre popularity / 100
    double decay = 1;           // audience decay since the release week
    double franchiseTerm = 0;   // franchise pool x popularity / all popularity (0 when that total is 0)
    double starTerm = 0;        // star pool x star power / all star power (0 when that total is 0)
    double reviewTerm = 0;      // review pool x review / all reviews (0 when that total is 0)
    double base = 0;            // marketShare x trend x decay x (sum of the four terms)
    double seasonalMultiplier = 1;
    double ratingFactor = 1;
    double runtimeFactor = 1;
    double noise = 1;           // the week's random factor, 0.87 to 1.05
    double marketGross = 0;     // everything above x 10
    double floor = 0;           // the budget floor every movie in theaters earns
    double gross = 0;           // marketGross + floor, as recorded (3 decimals)
    double studioShare = 0;     // what the owning studio was paid

    // The average movie in theaters that week, which the causes are measured against (GrossAttribution).
    int weeksOut = 0;               // weeks since the release week
    double averageReach = 0;        // its reach
    double averageTrend = 0;        // its genre's popularity / 100
    double averageFranchiseTerm = 0, averageStarTerm = 0, averageReviewTerm = 0;
    double typicalCrowding = 0;     // the market's reach in average movies' reach in a typical week so far
    double averageSeason = 1;       // its season multiplier
    double averageRatingRuntime = 1;  // its rating × runtime factors
    // The movie opened its franchise: no film of the franchise was released before it, so the franchise
    // had no fans of its own but those this film won.
    bool opensFranchise = false;
};

}  // namespace backlot
