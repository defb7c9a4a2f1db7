#pragma once

namespace backlot {

class GameManager;
class Movie;

// The box office: once a week every movie in theaters takes its share of one shared market and the
// owning studio is paid its part of the gross.
struct TicketSalesSimulation {
    // The ranges of the weekly draws: the audience kept from one week to the next, and the week's luck.
    static constexpr double DECAY_LOW = 0.45, DECAY_HIGH = 0.65;
    static constexpr double LUCK_LOW = 0.87, LUCK_HIGH = 1.05;

    static void simulateWeek(GameManager& gm);
    // Sum of the three highest star powers among the director and the filled cast.
    static int getStarPower(GameManager& gm, const Movie& movie);
    // A release bonus and the season or holiday that gives it ("" for none).
    struct Bonus {
        double factor = 1;
        const char* name = "";
    };
    // The largest seasonal bonus that applies to the movie in that week of the year (1 to 48); 1 if none.
    static double getMultiplier(const Movie& movie, int week) { return getBonus(movie, week).factor; }
    // The same with its name; a holiday wins only over a smaller season bonus.
    static Bonus getBonus(const Movie& movie, int week);
    // The gross factors of the movie's rating and of its runtime; 1 for one outside its enumeration.
    static double getRatingFactor(const Movie& movie);
    static double getRuntimeFactor(const Movie& movie);
    // Pays the owning studio its share of one gross (everything but the talent's points), enters it in
    // the movie's account and returns it; 0 when the studio is unknown.
    static double distribute(GameManager& gm, double boxOffice, Movie& movie);
};

}  // namespace backlot
