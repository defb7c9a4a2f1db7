#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace backlot {

class GameManager;

// One simulate command without a window: the weeks in a row, then the auto-save, then the recap the
// main screen would show. The headless simulator and the long-run tests drive the game through it.
struct SimulationRun {
    struct Recap {
        std::int32_t week = 0;  // absolute week after the run
        int weeks = 0;          // weeks simulated
        std::int32_t nominations = 0;
        std::int32_t wins = 0;
        bool bestPicture = false;
        double boxOffice = 0;  // the player's share of the grosses during the run, millions
        double cash = 0;
        int prestige = 0;  // the player's prestige level
        std::int32_t prestigePoints = 0;
        bool autoSaved = false;
    };

    // Clears the recap figures, simulates `weeks` weeks and auto-saves. The game must have a player's studio.
    static Recap simulate(GameManager& gm, int weeks);
    // Loads the save folder `folder` (suffix included) as the load screen does, then `simulate`. None when
    // the load failed; the reason is in `SaveManager::errorStr`.
    static std::optional<Recap> loadAndSimulate(GameManager& gm, const std::string& folder, int weeks);
};

}  // namespace backlot
