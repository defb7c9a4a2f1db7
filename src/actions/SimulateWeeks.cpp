/*
 * Plays weeks one after another through MainSimulation; the plain apply is the stoppable one with
 * a test that never stops. apply checks neither studio nor count, so check comes first.
 */
#include "actions/SimulateWeeks.h"

#include "actions/MainSimulation.h"
#include "core/GameManager.h"

namespace backlot {

SimulateWeeks::Refusal SimulateWeeks::check(const GameManager& gm, int weeks) {
    if (gm.gameInfo.studio == nullptr) return Refusal::NoStudio;
    if (weeks < 1) return Refusal::NoWeeks;
    return Refusal::None;
}

void SimulateWeeks::apply(GameManager& gm, int weeks) {
    apply(gm, weeks, [] { return false; });
}

int SimulateWeeks::apply(GameManager& gm, int weeks, const std::function<bool()>& stop) {
    // Cleared once, not per week, so the figures can cover the whole run.
    gm.gameInfo.clearWeeklySim();
    for (int played = 1; played <= weeks; ++played) {
        MainSimulation::simulateWeek(gm);
        if (stop()) return played;
    }
    return weeks;
}

}  // namespace backlot
