#pragma once

#include <string>
#include <vector>

namespace backlot {

class GameManager;
class Movie;

// What a release countdown would open a movie into: the week, the seasonal or holiday bonus of its
// opening week, and the films already due in theaters that week (those playing now that will still be
// there, and those with a release date set). Rival films not yet scheduled cannot be known.
struct ReleaseOutlook {
    int wait = 1;         // the countdown the player would enter
    int releaseWeek = 0;  // absolute week of the opening
    double bonus = 1;
    std::string bonusName;  // empty when no bonus applies
    int filmsDue = 0;
    // The film due then with the largest audience reach; empty when none is.
    std::string biggestID;

    // The outlook of a countdown of `wait` weeks (1 or more) set in the week the game shows.
    static ReleaseOutlook of(GameManager& gameManager, const Movie& movie, int wait);
    // Countdowns 1 to `weeks`, in order.
    static std::vector<ReleaseOutlook> ahead(GameManager& gameManager, const Movie& movie, int weeks);
};

}  // namespace backlot
