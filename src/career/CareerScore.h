#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

class Career;
class GameManager;

// The final score of a career, in parts the summary shows beside its formula.
struct CareerScore {
    static constexpr std::string_view FORMULA =
        "Score = box office (M) / 10 + 100 per prestige level + 50 per award won + 10 per nomination"
        " + 25 per milestone + 20 per goal met + 2 per confidence point + cash gained (M) / 20"
        " + 500 for a scenario won";

    double boxOffice = 0;  // every film's grosses, millions
    int prestige = 0;      // the level at the end
    int wins = 0;
    int nominations = 0;  // wins included
    int milestones = 0;
    int goalsMet = 0;
    int confidence = 0;
    double cashGained = 0;  // cash less the starting cash, never below 0
    bool scenarioWon = false;
    std::int64_t total = 0;

    static CareerScore of(GameManager& gm, const Career& career);
};

}  // namespace backlot
