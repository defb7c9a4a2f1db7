#pragma once

#include <string>
#include <string_view>

#include "core/Founding.h"

namespace backlot {

class GameManager;
class Movie;
class Studio;

// The weekly rules ask here wherever the two rule sets part ways. Classic, the default, is the game as
// it always played: every answer below leaves it exactly as it was. Contest is the rule set chosen at
// founding where quality, timing and money matter (see the Contest* classes beside this one).
struct RuleSet {
    static bool contest(const GameManager& gm);
    // One line saying what playing by the rule set means, for the founding screen.
    static std::string_view description(Founding::Rules rules);

    // The week's box office: every movie in theaters earns its gross and pays its studio.
    static void boxOffice(GameManager& gm);
    // The weekly change of the genres' popularity, after the week counter advanced.
    static void genreWeek(GameManager& gm);
    // After a film's last filming week moved its franchise's popularity.
    static void franchiseFinished(GameManager& gm, const Movie& movie);
    // The week's money after the box office: nothing in Classic; overheads, interest, loans and
    // bankruptcy in Contest.
    static void moneyWeek(GameManager& gm);
    // The turn of the year, after the talent pools: Classic props the rivals' cash up to their floors.
    static void yearTurn(GameManager& gm);

    // Whether the studio still trades: buys, sells and starts films. Every studio does in Classic; a
    // bankrupt one does not in Contest.
    static bool trades(const GameManager& gm, const std::string& studioID);
    // Whether a studio run by the rival rules may start a script this week (besides those rules' own
    // conditions): always in Classic; in Contest only with money of its own to spend.
    // Contest's rival rules may first draw working cash on the studio's credit line.
    static bool mayStartScript(GameManager& gm, Studio& studio);
    // Whether the game has ended: the player's studio went bankrupt (Contest only). The week no longer
    // advances.
    static bool gameOver(const GameManager& gm);
};

}  // namespace backlot
