/*
 * Ends the player's career and enters it in the Hall of Fame, with a text for each refusal.
 */
#include "actions/Retire.h"

#include "career/HallOfFame.h"
#include "core/GameManager.h"

namespace backlot {

Retire::Refusal Retire::check(GameManager& gm) {
    if (gm.gameInfo.studio == nullptr) return Refusal::NoStudio;
    if (gm.career.ended()) return Refusal::AlreadyEnded;
    return Refusal::None;
}

std::string_view Retire::message(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return {};
        case Refusal::NoStudio: return NO_STUDIO;
        case Refusal::AlreadyEnded: return ALREADY_ENDED;
    }
    return {};
}

bool Retire::apply(GameManager& gm) {
    if (check(gm) != Refusal::None) return false;
    // A scenario that is still running counts as a plain retirement.
    const bool scenarioOver = gm.career.scenario && gm.career.scenario->status != Scenario::Status::Running;
    gm.career.finish(scenarioOver ? Career::End::ScenarioOver : Career::End::Retired);
    // The entry is built after the career is finished, so it is made from the ended career.
    return HallOfFame::add(gm.fileManager, HallOfFame::entryOf(gm, gm.career));
}

}  // namespace backlot
