/*
 * Words, measures, saves and loads a single yearly goal. progress() gives the current figure for
 * the goal's kind, and met(), progressText() and fraction() all compare that figure with the
 * target. Debt runs the other way from the other kinds, as less is better, so it has branches of
 * its own. The baseline matters to Profit, as the cash to grow from, and to Debt, as the opening
 * amount.
 */
#include "career/Goal.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "career/CareerFigures.h"
#include "core/TextFields.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {

namespace {

double cashOf(GameManager& gm) { return gm.gameInfo.studio != nullptr ? gm.gameInfo.studio->cash : 0.0; }

double debtOf(GameManager& gm) {
    return gm.gameInfo.studio != nullptr ? gm.contest.debt(gm.gameInfo.studio->studioID) : 0.0;
}

std::string count(int n, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", n, n == 1 ? one : many);
}

}  // namespace

std::string Goal::description() const {
    const int n = static_cast<int>(target);
    switch (kind) {
        case Kind::BoxOffice: return fmt::format("Gross {} at the box office", Helper::formatMoney(target));
        case Kind::Review: return fmt::format("Release a film reviewed {}+", n);
        case Kind::Nominations: return fmt::format("Earn {}", count(n, "award nomination", "award nominations"));
        case Kind::Wins: return fmt::format("Win {}", count(n, "award", "awards"));
        case Kind::Profit: return fmt::format("Grow cash by {}", Helper::formatMoney(target));
        case Kind::Releases: return fmt::format("Release {}", count(n, "film", "films"));
        case Kind::Franchise: return fmt::format("Release {}", count(n, "franchise film", "franchise films"));
        // Prestige is counted in half stars: a target of 7 reads as 3.5 stars.
        case Kind::Prestige: return fmt::format("Reach {:g} stars of prestige", n / 2.0);
        case Kind::Reserves: return fmt::format("End the year with {} in cash", Helper::formatMoney(target));
        case Kind::Debt:
            if (target <= 0) return "Clear the debt";
            // The baseline picks the wording: from 50 down to a target of 30 it is a cut, while a
            // baseline of 10 with the same target asks to stay under 30.
            if (baseline > target) return fmt::format("Cut the debt to {}", Helper::formatMoney(target));
            return fmt::format("Keep the debt under {}", Helper::formatMoney(target));
    }
    return {};
}

// Only the kinds built on films and awards look at `year`. Cash, prestige and debt are read as
// they stand now, so for these a past year can only be judged right at its end.
double Goal::progress(GameManager& gm, std::int32_t year) const {
    switch (kind) {
        case Kind::BoxOffice: return CareerFigures::boxOfficeIn(gm, year);
        case Kind::Review: {
            // Stays 0 when no film came out in the year, which progressText() shows as no film
            // reviewed yet.
            int best = 0;
            for (const Movie* movie : CareerFigures::releasedIn(gm, year)) best = std::max(best, movie->review);
            return best;
        }
        case Kind::Nominations: return CareerFigures::awards(gm, year, false);
        case Kind::Wins: return CareerFigures::awards(gm, year, true);
        case Kind::Profit: return cashOf(gm) - baseline;
        case Kind::Releases: return static_cast<double>(CareerFigures::releasedIn(gm, year).size());
        case Kind::Franchise: {
            int n = 0;
            for (const Movie* movie : CareerFigures::releasedIn(gm, year)) n += movie->franchiseID.empty() ? 0 : 1;
            return n;
        }
        case Kind::Prestige: return gm.gameInfo.studio != nullptr ? gm.gameInfo.studio->prestige : 0;
        case Kind::Reserves: return cashOf(gm);
        case Kind::Debt: return debtOf(gm);
    }
    return 0;
}

bool Goal::met(GameManager& gm, std::int32_t year) const {
    // Debt has to be at or below the target, the others at or above it. The small margin keeps
    // rounding in the sums from failing a goal that was met exactly.
    if (kind == Kind::Debt) return progress(gm, year) <= target + 1e-9;
    return progress(gm, year) >= target - 1e-9;
}

std::string Goal::progressText(GameManager& gm, std::int32_t year) const {
    const double now = progress(gm, year);
    switch (kind) {
        case Kind::BoxOffice:
        case Kind::Profit:
        case Kind::Reserves:
            return fmt::format("{} of {}", Helper::formatMoney(now), Helper::formatMoney(target));
        case Kind::Review: return now > 0 ? fmt::format("best {} of {}", now, target) : "no film reviewed yet";
        case Kind::Prestige:
            return fmt::format("{:g} of {:g} stars", now / 2.0, target / 2.0);
        case Kind::Debt: return fmt::format("{} owed, at most {}", Helper::formatMoney(now), Helper::formatMoney(target));
        default: return fmt::format("{} of {}", now, target);
    }
}

double Goal::fraction(GameManager& gm, std::int32_t year) const {
    if (kind == Kind::Debt) {
        // The share of the way from the year's opening debt down to the target.
        const double owed = progress(gm, year);
        if (owed <= target + 1e-9) return 1;
        // There was nothing to cut from the start, so a debt now above the target earns no share.
        // This also keeps the division below from having a zero or negative divisor.
        if (baseline <= target) return 0;
        // With a baseline of 100 and a target of 40, owing 70 gives 30 / 60 = 0.5; a debt grown to
        // 120 would be negative and is held at 0.
        return std::clamp((baseline - owed) / (baseline - target), 0.0, 1.0);
    }
    // Avoids dividing by zero; a target of nothing counts as reached.
    if (target <= 0) return 1;
    return std::clamp(progress(gm, year) / target, 0.0, 1.0);
}

std::string Goal::output() const {
    // The kind's number picks its key and load() turns the key's position back into the kind, so
    // KEYS and Kind must keep the same order or saved goals change their meaning.
    return fmt::format("{},{:.3f},{:.3f}", KEYS[static_cast<std::size_t>(kind)], target, baseline);
}

std::optional<Goal> Goal::load(std::string_view text) {
    const TextFields fields(text);
    if (fields.size() != 3) return std::nullopt;
    const auto key = std::find(KEYS.begin(), KEYS.end(), fields[0]);
    if (key == KEYS.end()) return std::nullopt;
    Goal goal;
    goal.kind = static_cast<Kind>(key - KEYS.begin());
    const auto target = fields.number(1);
    const auto baseline = fields.number(2);
    // Both numbers must parse, or no goal is returned; Career::load() then rejects the whole file.
    if (!target || !baseline) return std::nullopt;
    goal.target = *target;
    goal.baseline = *baseline;
    return goal;
}

}  // namespace backlot
