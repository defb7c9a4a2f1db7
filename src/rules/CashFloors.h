#pragma once

#include <string>

namespace backlot {

class GameManager;

// The cash floors of the computer-run studios: Classic props them up at the turn of each year.
struct CashFloors {
    // Raises every computer-run studio of the default data and the two pools to its floor.
    static void studioBailout(GameManager& gm);
    // Raises one studio's cash to `amount` when it has less, and says so in the news.
    static void studioFinance(GameManager& gm, const std::string& studioID, double amount);
};

}  // namespace backlot
