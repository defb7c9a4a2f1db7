#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "movies/MovieStage.h"

namespace backlot {

class GameManager;

// What one simulate command did to the player's films, told afterwards from what its weeks recorded
// against a mark taken before it ran: the films that opened, the nominations and wins of the player's
// award records, and the films that left theaters. Reading it draws nothing and changes nothing.
struct WeekReport {
    // The player's films and award records as they stood before the command.
    struct Mark {
        int week = 0;
        std::map<std::string, MovieStage::Stage> stages;  // the studio's unfinished films
        std::size_t awards = 0;                           // the studio's award records
        std::set<std::string> openNominations;            // its records not (yet) won
    };
    static Mark mark(GameManager& gameManager);
    static WeekReport since(GameManager& gameManager, const Mark& mark);
    // The last week simulated as a loaded game still tells it: the player's films that opened or left
    // theaters in it, and the award records of the shows the calendar lists for the first time this week
    // (they were decided in the last one). Empty in a game's first week.
    static WeekReport lastWeek(GameManager& gameManager);

    // The first and the one past the last week the command simulated.
    int firstWeek = 0, endWeek = 0;
    // Film identifiers, in the order of the studio's list.
    std::vector<std::string> releases;
    std::vector<std::string> finished;
    // Award record identifiers, each in the order the shows made them.
    std::vector<std::string> nominations;
    std::vector<std::string> wins;

    int weeks() const { return endWeek - firstWeek; }
    bool empty() const { return releases.empty() && finished.empty() && nominations.empty() && wins.empty(); }
};

}  // namespace backlot
