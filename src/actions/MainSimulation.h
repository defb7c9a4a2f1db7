#pragma once

#include <string>

namespace backlot {

struct CandidatePools;
class GameManager;
class Movie;
class Contract;

// Advances the game by one week: the rivals act, every active movie moves one week through its stage,
// the box office and the award calendar run, the calendar advances, and at the turn of a year the talent
// pools age and refill and the rivals' cash is propped up. At the last week a save can hold
// (Limits::MAX_WEEK) the game stands still.
struct MainSimulation {
    static void simulateWeek(GameManager& gm);

    // One week of one movie in that stage; the hiring stages may share the week's pools of candidates.
    static void scriptPhase(GameManager& gm, Movie& movie);
    static void scriptPhase(GameManager& gm, Movie& movie, CandidatePools& pools);
    static void castingPhase(GameManager& gm, Movie& movie);
    static void castingPhase(GameManager& gm, Movie& movie, CandidatePools& pools);
    static void filmingPhase(GameManager& gm, Movie& movie);
    static void marketingPhase(GameManager& gm, Movie& movie);
    static void releasePhase(GameManager& gm, Movie& movie);

    // Sells the festival studio's unsold films to the computer-run studios (weeks 18 and 36).
    static void sellFestivalFilms(GameManager& gm);

    // Effects of a finished film on its franchise and the people who made it.
    static void updateFranchisePopularity(GameManager& gm, Movie& movie);
    static void updateSkills(GameManager& gm, const Contract& contract, Movie& movie);
    static void updateStarpower(GameManager& gm, const Contract& contract, Movie& movie);
};

}  // namespace backlot
