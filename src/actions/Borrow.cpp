/*
 * Lends the player's studio money on its credit line; apply() runs check() itself, so a refused
 * amount changes nothing.
 */
#include "actions/Borrow.h"

#include "core/GameManager.h"
#include "rules/ContestFinance.h"
#include "rules/RuleSet.h"

namespace backlot {

Borrow::Refusal Borrow::check(const GameManager& gm) const {
    if (!RuleSet::contest(gm) || gm.gameInfo.studio == nullptr) return Refusal::NotContest;
    if (RuleSet::gameOver(gm)) return Refusal::GameOver;
    // Written as a negation so that NaN, which fails every comparison, is refused here too.
    if (!(amount > 0)) return Refusal::NotPositive;
    if (amount > ContestFinance::headroom(gm, *gm.gameInfo.studio) + 1e-9) return Refusal::OverCreditLine;
    return Refusal::None;
}

void Borrow::apply(GameManager& gm) const {
    if (check(gm) != Refusal::None) return;
    ContestFinance::borrow(gm, *gm.gameInfo.studio, amount);
}

}  // namespace backlot
