/*
 * Lifts a fixed table of studios to a minimum cash each, looking them up by identifier and
 * reporting each lift as news.
 */
#include "rules/CashFloors.h"

#include <array>

#include "core/GameManager.h"
#include "studios/Studio.h"
#include "studios/StudioManager.h"

namespace backlot {

void CashFloors::studioBailout(GameManager& gm) {
    struct Floor {
        const char* studioID;
        double cash;
    };
    // The computer-run studios of the default data and the two pools; the player is never propped up.
    static constexpr std::array<Floor, 17> FLOORS = {{
        {"Brg4gI", 3000}, {"uaU7gB", 2000}, {"QJbnzX", 1500}, {"waFrwn", 1200}, {"uspMz8", 800},
        {"zVmTTO", 600},  {"bzIXNB", 600},  {"IEKfku", 550},  {"w0GSIz", 500},  {"TlmAcy", 350},
        {"TvqecO", 300},  {"J3vw2u", 275},  {"vwXSiZ", 250},  {"GlvnLd", 200},  {"sC5CWd", 275},
        {"SPEC", 200},    {"FEST", 200},
    }};
    for (const Floor& floor : FLOORS) studioFinance(gm, floor.studioID, floor.cash);
}

void CashFloors::studioFinance(GameManager& gm, const std::string& studioID, double amount) {
    Studio* studio = gm.studioManager.getStudio(studioID);
    // An identifier without a studio is skipped, as is a studio already at its floor, so neither
    // makes news.
    if (studio == nullptr || studio->cash >= amount) return;
    // Cash is set to the floor, not increased by it: 500 with a floor of 800 becomes 800, and the
    // news gets 800, not 300.
    studio->setCash(amount);
    gm.news.bailout(*studio, amount);
}

}  // namespace backlot
