/*
 * Runs the weekly money of the studios: costs, credit, debt and failure. Cash lives on the studio,
 * while debt, record and scale live in the contest ledger under the studio's id, and borrowing and
 * repaying change both sides together. The box office feeds income in through earned(), and
 * weekly() then charges costs, lends for a shortfall and hands a rival it cannot save to
 * ContestBankruptcy. Pools and closed studios are kept out by pays().
 */
#include "rules/ContestFinance.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "rules/ContestBankruptcy.h"
#include "studios/StudioManager.h"

namespace backlot {
namespace {

constexpr double WEEKS_PER_YEAR = 48;

// The player's level follows the points; a rival's level is its record's.
int prestigeLevel(const GameManager& gm, const Studio& studio) {
    // The player's studio is told by its address, so a copy of it would be rated as a rival.
    if (gm.gameInfo.studio == &studio) return GameInfo::prestigeLevel(gm.gameInfo.prestige);
    return studio.prestige;
}

}  // namespace

bool ContestFinance::pays(const GameManager& gm, const Studio& studio) {
    return studio.studioID != StudioManager::SPEC_ID && studio.studioID != StudioManager::FEST_ID &&
           !gm.contest.closed(studio.studioID);
}

// Cash 1000, four open films and a scale of 2000 give 0.05 + 0.12 + 3 + 0.018 * (2000 - 500 -
// 1000) = 12.17.
double ContestFinance::overheads(GameManager& gm, const Studio& studio) {
    const double cash = std::max(0.0, studio.cash);
    const double outgrown = std::max(0.0, gm.contest.scale(studio.studioID) - SCALE_ALLOWANCE - cash);
    return OVERHEAD_BASE + OVERHEAD_PER_FILM * static_cast<double>(studio.openMovies.size()) +
           OVERHEAD_CASH_SHARE * cash + OVERHEAD_SCALE_SHARE * outgrown;
}

double ContestFinance::weeklyInterest(const GameManager& gm, const Studio& studio) {
    return gm.contest.debt(studio.studioID) * YEARLY_INTEREST / WEEKS_PER_YEAR;
}

// Level 2 with a record of 100 gives 60 + 30 + 40 = 130. A negative record does not shrink the
// line.
double ContestFinance::creditLine(const GameManager& gm, const Studio& studio) {
    return CREDIT_BASE + CREDIT_PER_LEVEL * prestigeLevel(gm, studio) +
           CREDIT_RECORD_SHARE * std::max(0.0, gm.contest.record(studio.studioID));
}

// A fading record can pull the line below the debt already owed; that leaves 0 to borrow, not a
// negative sum.
double ContestFinance::headroom(const GameManager& gm, const Studio& studio) {
    return std::max(0.0, creditLine(gm, studio) - gm.contest.debt(studio.studioID));
}

int ContestFinance::weeksOfCash(GameManager& gm, const Studio& studio) {
    const double burn = overheads(gm, studio) + weeklyInterest(gm, studio);
    const double available = studio.cash + headroom(gm, studio);
    if (available <= 0) return 0;
    // The fixed overhead keeps the burn above zero, and the cap keeps the result within an int.
    return static_cast<int>(std::min(1e6, std::floor(available / burn)));
}

bool ContestFinance::lowCash(GameManager& gm, const Studio& studio) {
    return pays(gm, studio) && weeksOfCash(gm, studio) <= WARNING_WEEKS;
}

// Not a pure question: it may take out a loan, even when the answer turns out to be no. Pools may
// always start; closed studios may not.
bool ContestFinance::mayStartScript(GameManager& gm, Studio& studio) {
    if (!pays(gm, studio)) return studio.studioID == StudioManager::SPEC_ID || studio.studioID == StudioManager::FEST_ID;
    const double allowed = MAX_DEBT_SHARE * creditLine(gm, studio);
    // With cash 5, debt 50 and 65 allowed, it wants 20 but borrows 15.
    const double wanted = std::min(WORKING_CASH - studio.cash, allowed - gm.contest.debt(studio.studioID));
    if (wanted > 0) borrow(gm, studio, wanted);
    return studio.getSpendableCash(gm) >= MIN_OWN_CASH && gm.contest.debt(studio.studioID) <= allowed;
}

void ContestFinance::borrow(GameManager& gm, Studio& studio, double amount) {
    gm.contest.accounts[studio.studioID].debt += amount;
    studio.setCash(studio.cash + amount);
}

void ContestFinance::repay(GameManager& gm, Studio& studio, double amount) {
    ContestLedger::Account& account = gm.contest.accounts[studio.studioID];
    account.debt = std::max(0.0, account.debt - amount);
    studio.setCash(studio.cash - amount);
}

void ContestFinance::earned(GameManager& gm, Studio& studio, double share) {
    if (!pays(gm, studio)) return;
    ContestLedger::Account& account = gm.contest.accounts[studio.studioID];
    account.record += share;
    // Never repays more than is owed: a share of 10 would send 3, but a debt of 2 takes only 2.
    if (account.debt > 0 && share > 0) repay(gm, studio, std::min(account.debt, REPAY_SHARE * share));
}

void ContestFinance::weekly(GameManager& gm) {
    // By id, taken first: a bankruptcy founds a studio in the middle of the walk.
    std::vector<std::string> ids;
    ids.reserve(gm.studioManager.studios.size());
    for (const auto& [id, studio] : gm.studioManager.studios) ids.push_back(id);
    for (const std::string& id : ids) {
        Studio* studio = gm.studioManager.getStudio(id);
        // Successors founded during this walk are not in the list, so their first costs come a
        // week later.
        if (studio == nullptr || !pays(gm, *studio)) continue;
        ContestLedger::Account& account = gm.contest.accounts[id];
        studio->setCash(studio->cash - overheads(gm, *studio));
        // Interest is added to the debt, not taken from cash.
        account.debt += account.debt * YEARLY_INTEREST / WEEKS_PER_YEAR;
        // Losing 1/48 a week, the record levels off near 48 times a steady weekly share, about a
        // year's worth.
        account.record -= account.record / WEEKS_PER_YEAR;
        // Updated after the overheads, which therefore use last week's scale. If cash falls from
        // 1000 to 400, the scale only slips to 999.2.
        account.scale = std::max(studio->cash, account.scale * (1 - SCALE_FADE));
        // A shortfall of 30 with 20 of headroom leaves cash at -10, and the studio fails.
        if (studio->cash < 0) borrow(gm, *studio, std::min(-studio->cash, headroom(gm, *studio)));
        if (studio->cash >= 0) continue;
        if (gm.gameInfo.isPlayerStudio(id)) {
            // The player's studio is only marked here; it is not closed and gets no successor.
            gm.contest.playerBankruptWeek = gm.gameInfo.week;
            continue;
        }
        ContestBankruptcy::close(gm, *studio);
    }
}

}  // namespace backlot
