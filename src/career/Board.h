#pragma once

#include <cstdint>
#include <vector>

#include "career/Goal.h"

namespace backlot {

class GameManager;

// The studio's board: at the start of each year it sets three goals fit to the studio's cash,
// prestige, franchises and last year's grosses (and, under Contest, its debt); at the year's end their
// score moves its confidence.
struct Board {
    static constexpr int GOAL_COUNT = 3;
    static constexpr int START_CONFIDENCE = 50;
    static constexpr int MAX_CONFIDENCE = 100;

    // The goals of `year`, drawn from the world seed's stream of that year, so a replayed game and a
    // loaded one get the same three.
    static std::vector<Goal> setGoals(GameManager& gm, std::int32_t year);
    // The change in confidence for a year that met `met` of the three goals.
    static int confidenceChange(int met);
};

}  // namespace backlot
