#include "career/Board.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "career/CareerFigures.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/SeedStream.h"
#include "rules/ContestFinance.h"
#include "rules/RuleSet.h"
#include "studios/Studio.h"

namespace backlot {

namespace {

using Kind = Goal::Kind;

// Two significant digits, so a target reads as a round figure (37.4 -> 37, 1234 -> 1200).
double roundFigure(double value) {
    if (value <= 0) return 0;
    const double scale = std::pow(10.0, std::floor(std::log10(value)) - 1);
    return std::max(1.0, std::round(value / scale) * scale);
}

struct Candidate {
    Goal goal;
    double weight = 0;
};

}  // namespace

std::vector<Goal> Board::setGoals(GameManager& gm, std::int32_t year) {
    std::vector<Goal> goals;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return goals;
    const double cash = studio->cash;
    const int prestige = studio->prestige;
    const double lastGross = CareerFigures::boxOfficeIn(gm, year - 1);
    const auto lastReleases = static_cast<double>(CareerFigures::releasedIn(gm, year - 1).size());
    const bool struggling = cash < std::max(10.0, gm.gameInfo.startingCash * 0.4);

    std::vector<Candidate> candidates;
    auto add = [&](Kind kind, double target, double weight) {
        candidates.push_back({Goal{kind, Helper::round3(target), Helper::round3(cash)}, weight});
    };
    // Grosses: a little more than last year, or a share of the cash for a studio yet to release.
    add(Kind::BoxOffice, roundFigure(lastGross > 0 ? lastGross * 1.05 : std::max(10.0, cash * 0.4)), 3);
    add(Kind::Review, std::min(90.0, 55.0 + 5.0 * (prestige / 2)), 2);
    add(Kind::Nominations, 1 + prestige / 4, prestige >= 3 ? 2 : 1);
    if (prestige >= 5) add(Kind::Wins, 1 + prestige / 8, 1);
    if (!struggling) add(Kind::Profit, roundFigure(std::max(2.0, cash * 0.08)), 2);
    // As many films as last year, within what the cash allows.
    const double affordable = cash < 40 ? 1.0 : cash < 200 ? 2.0 : 3.0;
    add(Kind::Releases, std::clamp(lastReleases, affordable, affordable + 1), 2);
    if (!studio->franchises.empty()) add(Kind::Franchise, 1, 2);
    if (prestige < 10) add(Kind::Prestige, prestige + 1, 1.5);
    // Staying afloat: the board of a studio short of money asks first of all that it keep some.
    add(Kind::Reserves, roundFigure(std::max(1.0, cash * (struggling ? 0.7 : 0.5))), struggling ? 4 : 0.5);
    // Under Contest the board watches the debt: one in debt is asked to cut it by a third (first of all
    // when it nears the credit line), one without is asked to keep its borrowing small.
    if (RuleSet::contest(gm)) {
        const double debt = gm.contest.debt(studio->studioID);
        const double line = ContestFinance::creditLine(gm, *studio);
        const bool owing = debt >= 1;
        const double target = owing ? roundFigure(debt * 2 / 3) : roundFigure(line * 0.25);
        candidates.push_back({Goal{Kind::Debt, Helper::round3(target), Helper::round3(debt)},
                              !owing ? 0.5 : debt > line / 2 ? 4 : 2.5});
    }

    SeedStream stream(gm.founding.worldSeed, "board goals", static_cast<std::uint64_t>(year));
    while (goals.size() < static_cast<std::size_t>(GOAL_COUNT) && !candidates.empty()) {
        double total = 0;
        for (const Candidate& c : candidates) total += c.weight;
        double pick = stream.uniform(0, total);
        std::size_t chosen = candidates.size() - 1;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (pick < candidates[i].weight) {
                chosen = i;
                break;
            }
            pick -= candidates[i].weight;
        }
        goals.push_back(candidates[chosen].goal);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return goals;
}

int Board::confidenceChange(int met) {
    static constexpr std::array<int, GOAL_COUNT + 1> CHANGE = {-20, -8, 6, 14};
    return CHANGE[static_cast<std::size_t>(std::clamp(met, 0, GOAL_COUNT))];
}

}  // namespace backlot
