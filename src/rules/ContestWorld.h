#pragma once

namespace backlot {

class GameManager;
class Movie;

// Contest's world moves: genres fall out of favour when the screens are full of them and come back
// when neglected, each sequel draws fewer fans unless its reviews hold up, and the rivals' prestige
// follows their record.
struct ContestWorld {
    // Share of the remembered releases that fades each week (about half a year's memory).
    static constexpr double RELEASE_FADE = 1.0 / 24;
    // Points a week a genre moves for being released as often as the average genre twice over (or
    // not at all), and the week's random drift either way.
    static constexpr double GENRE_SWING = 0.6;
    static constexpr double GENRE_DRIFT = 0.5;
    static constexpr double GENRE_MIN = 10, GENRE_MAX = 100;
    // A sequel reviewed below this loses points for every earlier film of its franchise (up to six).
    static constexpr int FATIGUE_REVIEW = 75;
    static constexpr int FATIGUE_PER_FILM = 5;
    static constexpr int FATIGUE_FILMS = 6;
    // At the turn of the year the rivals with the best record gain a prestige level, the worst lose one.
    static constexpr int PRESTIGE_MOVERS = 4;
    static constexpr int PRESTIGE_MIN = 1, PRESTIGE_MAX = 10;

    static void genreWeek(GameManager& gm);
    static void franchiseFatigue(GameManager& gm, const Movie& movie);
    // The pools keep their yearly floor; the rivals' prestige moves.
    static void yearTurn(GameManager& gm);
};

}  // namespace backlot
