/*
 * Sends each rule question to the Contest classes or to the Classic code, according to the rule
 * set stored in the game's founding data. It keeps no state of its own, so the choice is read
 * afresh on every call. Where Classic has no counterpart, the call does nothing or gives the
 * permissive answer.
 */
#include "rules/RuleSet.h"

#include "core/GameManager.h"
#include "rules/CashFloors.h"
#include "rules/ContestBoxOffice.h"
#include "rules/ContestFinance.h"
#include "rules/ContestWorld.h"
#include "simulation/TicketSalesSimulation.h"

namespace backlot {

bool RuleSet::contest(const GameManager& gm) { return gm.founding.rules == Founding::Rules::Contest; }

std::string_view RuleSet::description(Founding::Rules rules) {
    if (rules == Founding::Rules::Contest)
        return "Quality and timing sell tickets, marketing wears off, and any studio can borrow or go bankrupt.";
    return "The original game: marketing fills the theaters and the rivals are propped up every year.";
}

void RuleSet::boxOffice(GameManager& gm) {
    if (contest(gm))
        ContestBoxOffice::simulateWeek(gm);
    else
        TicketSalesSimulation::simulateWeek(gm);
}

void RuleSet::genreWeek(GameManager& gm) {
    if (contest(gm))
        ContestWorld::genreWeek(gm);
    else
        gm.gameInfo.genrePopularity.weeklyUpdate();
}

void RuleSet::franchiseFinished(GameManager& gm, const Movie& movie) {
    if (contest(gm)) ContestWorld::franchiseFatigue(gm, movie);
}

void RuleSet::moneyWeek(GameManager& gm) {
    if (contest(gm)) ContestFinance::weekly(gm);
}

void RuleSet::yearTurn(GameManager& gm) {
    if (contest(gm))
        ContestWorld::yearTurn(gm);
    else
        CashFloors::studioBailout(gm);
}

// The ledger's closures count only under Contest; the rule test comes first, so Classic never
// looks at them.
bool RuleSet::trades(const GameManager& gm, const std::string& studioID) {
    return !contest(gm) || !gm.contest.closed(studioID);
}

// Classic answers before the finance code is reached. Under Contest the call may change the
// studio's money, so it is not a free query to repeat.
bool RuleSet::mayStartScript(GameManager& gm, Studio& studio) {
    return !contest(gm) || ContestFinance::mayStartScript(gm, studio);
}

// Both conditions are needed: a bankruptcy week in the ledger does not end a game played under
// Classic.
bool RuleSet::gameOver(const GameManager& gm) { return contest(gm) && gm.contest.playerBankruptWeek.has_value(); }

}  // namespace backlot
