#include "actions/SimulateWeeks.h"

#include "core/GameManager.h"
#include "simulation/MainSimulation.h"

namespace backlot {

SimulateWeeks::Refusal SimulateWeeks::check(const GameManager& gm, int weeks) {
    if (gm.gameInfo.studio == nullptr) return Refusal::NoStudio;
    if (weeks < 1) return Refusal::NoWeeks;
    return Refusal::None;
}

void SimulateWeeks::apply(GameManager& gm, int weeks) {
    gm.gameInfo.clearWeeklySim();
    for (int i = 0; i < weeks; ++i) MainSimulation::simulateWeek(gm);
}

}  // namespace backlot
