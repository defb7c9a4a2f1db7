#pragma once

#include <string>

namespace backlot {

class GameManager;

// What the player's studio achieved before it went bankrupt, told when the game ends.
struct BankruptcySummary {
    // Empty unless the game has ended in bankruptcy.
    static std::string of(GameManager& gm);
};

}  // namespace backlot
