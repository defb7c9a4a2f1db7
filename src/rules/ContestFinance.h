#pragma once

namespace backlot {

class GameManager;
class Studio;

// Contest's money, the same for every studio the player's included: overheads that grow with the
// studio, a credit line set by its prestige and record, interest on the debt, repayment from its share
// of the grosses, and bankruptcy for a studio that can neither pay nor borrow. The two pools ("SPEC",
// "FEST") keep their own money rules.
struct ContestFinance {
    // Weekly overheads: a fixed part, a part per open film, a part of the cash in hand (the rich pay
    // for their size) and a part of what the studio has outgrown. Its scale follows its cash up at once
    // and down only by SCALE_FADE a week: the lots, staff and leases of a studio that grew stay with it
    // long after its money goes. Shrinking by up to SCALE_ALLOWANCE costs nothing, so a small studio
    // riding out a bad year is spared; a large one whose hits dried up bleeds, and fails if they stay
    // away.
    static constexpr double OVERHEAD_BASE = 0.05;
    static constexpr double OVERHEAD_PER_FILM = 0.03;
    static constexpr double OVERHEAD_CASH_SHARE = 0.003;
    static constexpr double OVERHEAD_SCALE_SHARE = 0.018;
    static constexpr double SCALE_ALLOWANCE = 500;
    static constexpr double SCALE_FADE = 0.0008;
    // Credit line: a base, a part per prestige level and a part of the last year's share of grosses.
    static constexpr double CREDIT_BASE = 60;
    static constexpr double CREDIT_PER_LEVEL = 15;
    static constexpr double CREDIT_RECORD_SHARE = 0.4;
    static constexpr double YEARLY_INTEREST = 0.08;
    // The part of each share of a gross that goes to the lender while the studio owes.
    static constexpr double REPAY_SHARE = 0.3;
    // A studio run by the rival rules starts a script only with this much spendable cash, and while it
    // owes no more than this share of its credit line; short of working cash, it first borrows up to
    // WORKING_CASH within that share.
    static constexpr double MIN_OWN_CASH = 10;
    static constexpr double MAX_DEBT_SHARE = 0.5;
    static constexpr double WORKING_CASH = 25;
    // The low-cash warning: cash and credit cover no more than this many weeks of overheads and interest.
    static constexpr int WARNING_WEEKS = 8;

    // Whether the money rules apply to the studio: not a pool, not closed.
    static bool pays(const GameManager& gm, const Studio& studio);
    static double overheads(GameManager& gm, const Studio& studio);
    static double weeklyInterest(const GameManager& gm, const Studio& studio);
    static double creditLine(const GameManager& gm, const Studio& studio);
    // What the studio may still borrow.
    static double headroom(const GameManager& gm, const Studio& studio);
    // Whole weeks its cash and headroom cover of overheads and interest at this week's rate.
    static int weeksOfCash(GameManager& gm, const Studio& studio);
    static bool lowCash(GameManager& gm, const Studio& studio);
    static bool mayStartScript(GameManager& gm, Studio& studio);

    // Moves money between the lender and the studio; the caller checks the amounts.
    static void borrow(GameManager& gm, Studio& studio, double amount);
    static void repay(GameManager& gm, Studio& studio, double amount);
    // The studio was paid `share` of a gross: its record grows and the lender takes its part.
    static void earned(GameManager& gm, Studio& studio, double share);

    // The week's money for every studio in registry order: overheads, interest, a loan to cover a
    // shortfall, bankruptcy when even that does not.
    static void weekly(GameManager& gm);
};

}  // namespace backlot
