/*
 * Plays a run of weeks without a window, auto-saves and collects the recap; loadAndSimulate does
 * the same after loading a save.
 */
#include "actions/SimulationRun.h"

#include "actions/SaveGame.h"
#include "actions/SimulateWeeks.h"
#include "core/GameManager.h"
#include "studios/Studio.h"

namespace backlot {

SimulationRun::Recap SimulationRun::simulate(GameManager& gm, int weeks) {
    GameInfo& info = gm.gameInfo;
    SimulateWeeks::apply(gm, weeks);
    Recap recap;
    // A failed auto-save does not end the run; the recap only reports it.
    recap.autoSaved = SaveGame::now(gm, SaveGame::Kind::Auto);
    recap.week = info.week;
    recap.weeks = weeks;
    // Read after the weeks, because SimulateWeeks clears the recap figures at its start.
    recap.nominations = info.awardNominations;
    recap.wins = info.awardWins;
    recap.bestPicture = info.bestPicture;
    recap.boxOffice = info.boxOffice;
    recap.prestigePoints = info.prestige;
    if (info.studio != nullptr) {
        recap.cash = info.studio->cash;
        recap.prestige = info.studio->prestige;
    }
    return recap;
}

std::optional<SimulationRun::Recap> SimulationRun::loadAndSimulate(GameManager& gm, const std::string& folder,
                                                                   int weeks) {
    if (!gm.saveManager.loadSave(folder)) return std::nullopt;
    return simulate(gm, weeks);
}

}  // namespace backlot
