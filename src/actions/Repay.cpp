/*
 * Checks a repayment against the rules, the debt and the cash, then hands it to the contest
 * finances.
 */
#include "actions/Repay.h"

#include "core/GameManager.h"
#include "rules/ContestFinance.h"
#include "rules/RuleSet.h"

namespace backlot {

Repay::Refusal Repay::check(const GameManager& gm) const {
    if (!RuleSet::contest(gm) || gm.gameInfo.studio == nullptr) return Refusal::NotContest;
    if (RuleSet::gameOver(gm)) return Refusal::GameOver;
    // Written as a negation so that NaN is refused too.
    if (!(amount > 0)) return Refusal::NotPositive;
    // The tiny slack lets a full repayment through despite floating-point rounding.
    if (amount > gm.contest.debt(gm.gameInfo.studio->studioID) + 1e-9) return Refusal::MoreThanDebt;
    if (amount > gm.gameInfo.studio->cash + 1e-9) return Refusal::NotEnoughCash;
    return Refusal::None;
}

void Repay::apply(GameManager& gm) const {
    if (check(gm) != Refusal::None) return;
    ContestFinance::repay(gm, *gm.gameInfo.studio, amount);
}

}  // namespace backlot
