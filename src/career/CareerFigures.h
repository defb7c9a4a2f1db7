#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "simulation/AwardInfo.h"

namespace backlot {

class GameManager;
class Movie;

// What the career reads of the player's studio: its films, their grosses by calendar year, their
// nominations and wins. Everything is worked out from the game itself, so nothing here is saved.
struct CareerFigures {
    // The player's films, in the studio's order; empty without a player's studio.
    static std::vector<const Movie*> films(GameManager& gm);
    // The player's released films whose release week falls in `year`.
    static std::vector<const Movie*> releasedIn(GameManager& gm, std::int32_t year);
    // The grosses of the player's films paid in the weeks of `year`, millions.
    static double boxOfficeIn(GameManager& gm, std::int32_t year);
    // The grosses of every film of the player's since the week `since`, millions.
    static double boxOfficeSince(GameManager& gm, std::int32_t since);
    // The nominations (wins included) or the wins alone of the player's films at the shows of `year`;
    // a negative year counts every year. A show index below 0 counts every show.
    static int awards(GameManager& gm, std::int32_t year, bool winsOnly, std::int32_t show = -1);
    // The awards the player's films won, by year, then show, then category.
    static std::vector<const AwardInfo*> wins(GameManager& gm);
    // Whether one of the player's films ever won that category at that show.
    static bool won(GameManager& gm, std::int32_t show, AwardInfo::Category category);
};

}  // namespace backlot
