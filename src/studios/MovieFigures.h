#pragma once

#include <string>
#include <vector>

namespace backlot {

class GameManager;

// Figures read from a list of movie ids (a studio's or a franchise's movies). Ids unknown to the movie
// registry are skipped.
struct MovieFigures {
    // Movies in Release or Done.
    static int getReleases(GameManager& gameManager, const std::vector<std::string>& movieIDs);
    // Sum of the movies' total box office, rounded to three decimals.
    static double getTotalBoxOffice(GameManager& gameManager, const std::vector<std::string>& movieIDs);
};

}  // namespace backlot
