/*
 * Puts the end of a bankrupt game into one paragraph, from the player's studio, its career totals
 * and the contest's record of week and debt; without a studio the text is empty.
 */
#include "rules/BankruptcySummary.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "rules/RuleSet.h"
#include "studios/StudioCareer.h"

namespace backlot {

std::string BankruptcySummary::of(GameManager& gm) {
    const Studio* studio = gm.gameInfo.studio;
    if (!RuleSet::gameOver(gm) || studio == nullptr) return {};
    // Dereferenced without a test of its own, so it relies on the gameOver check above.
    const int week = *gm.contest.playerBankruptWeek;
    const StudioCareer career = StudioCareer::of(gm, *studio);
    int wins = 0;
    // Adds up the separate win counts into one total.
    for (const auto count : career.wins) wins += count;
    return fmt::format(
        "{} could neither pay its bills nor borrow more, and went bankrupt in week {} of year {}. It made {} "
        "movies, took ${} at the box office and won {} awards, and owed ${}. Load a save to play on from "
        "before, or found a new studio.",
        studio->getName(gm), Helper::getWeek(week), Helper::getYear(week), career.totalMovies,
        Helper::formatMoney(studio->getTotalBoxOffice(gm)), wins, Helper::formatMoney(gm.contest.debt(studio->studioID)));
}

}  // namespace backlot
