/*
 * Runs the board's reviews, the milestones, the scenario and the ending beside the weekly game,
 * and writes and reads them as text. found() sets up a new game; after that endWeek() drives the
 * rest: it looks for bankruptcy, closes the old year when a new one has begun, then checks
 * milestones and the scenario. Once an ending is set, later calls of endWeek() return at once. An
 * ending's score is worked out from the career and the game as they stand at that moment. text()
 * and load() share one line format, so a key added to one needs its counterpart in the other.
 */
#include "career/Career.h"

#include <algorithm>

#include <fmt/format.h>

#include "career/CareerFigures.h"
#include "career/CareerScore.h"
#include "career/HallOfFame.h"
#include "career/Milestone.h"
#include "core/KeyValueLines.h"
#include "core/TextFields.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "rules/RuleSet.h"
#include "studios/Studio.h"

namespace backlot {

namespace {

// The position found is cast to an enum value by load(), so the order of the keys has to match the
// order of the enum.
template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& keys, std::string_view key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) return std::nullopt;
    return static_cast<std::size_t>(found - keys.begin());
}

// Takes the wide integer as parsed, so a week is checked before it is narrowed to 32 bits.
bool inWeeks(std::int64_t week) { return week >= 0 && week <= Limits::MAX_WEEK; }

}  // namespace

int Career::Review::met() const { return static_cast<int>(std::count(metFlags.begin(), metFlags.end(), true)); }

// load() calls this both before reading and after a failure, so a field left out here would carry
// over from the game played before.
void Career::reset() {
    confidence = Board::START_CONFIDENCE;
    goalsYear = -1;
    goals.clear();
    lastReview.reset();
    history.clear();
    milestones.clear();
    scenario.reset();
    ending.reset();
}

void Career::found() {
    reset();
    if (!gm.founding.scenario.empty()) {
        // A name that find() doesn't know leaves the career without a scenario; the game is
        // founded all the same.
        if (const std::optional<Scenario::Id> id = Scenario::find(gm.founding.scenario))
            scenario = Scenario::begin(gm, *id);
    }
    // The goals are set after the scenario has begun, because the board fits them to the studio as
    // the scenario's start leaves it.
    goalsYear = Helper::getYear(gm.gameInfo.week);
    goals = Board::setGoals(gm, goalsYear);
}

void Career::endWeek() {
    // yearEnds() reads the studio without a check of its own and relies on this one.
    if (gm.gameInfo.studio == nullptr || ended()) return;
    // The studio could neither pay nor borrow: the game is over, and so is the career.
    if (RuleSet::gameOver(gm)) {
        gm.news.career("The studio has gone bankrupt; its head leaves with it.");
        forcedOut(End::Bankrupt);
        // Leaves before the turn of the year is looked at, so a bankruptcy in a year's first week
        // adds no record or review for the year just over.
        return;
    }
    // The old year is closed in the first week of the new one: in week 1 of year 5 this reviews
    // year 4 and sets the goals of year 5.
    if (Helper::getWeek(gm.gameInfo.week) == 1) yearEnds(Helper::getYear(gm.gameInfo.week) - 1);
    checkMilestones();
    // A true answer is taken as the scenario having just been decided, so a status other than Won
    // is announced as lost.
    if (scenario && Scenario::update(gm, *scenario)) {
        const bool won = scenario->status == Scenario::Status::Won;
        gm.news.career(fmt::format("Scenario {}: {}. {}", won ? "won" : "lost", Scenario::info(scenario->id).title,
                                   Scenario::goalText(gm, *scenario)));
    }
}

// Takes the studio's closing figures, reviews the goals, stores the record and then draws the next
// goals. The order matters: the record needs the confidence the review has left, and the review
// needs the old goals before they are replaced.
void Career::yearEnds(std::int32_t endedYear) {
    YearRecord record;
    record.year = endedYear;
    record.cash = gm.gameInfo.studio->cash;
    record.prestige = gm.gameInfo.studio->prestige;
    record.boxOffice = CareerFigures::boxOfficeIn(gm, endedYear);
    // After a load without the career's file goalsYear is -1, so the first year's end has no
    // review: the record keeps goalsMet at -1 and confidence stays as it was.
    if (goalsYear == endedYear && !goals.empty()) {
        Review review;
        review.year = endedYear;
        review.goals = goals;
        // One flag is added per goal in the same order, so index i means the same goal in both
        // lists; text() pairs them by that index.
        for (const Goal& goal : goals) review.metFlags.push_back(goal.met(gm, endedYear));
        const int before = confidence;
        confidence = std::clamp(confidence + Board::confidenceChange(review.met()), 0, Board::MAX_CONFIDENCE);
        // Holds the change after clamping: at 95, a change of +10 would stop at 100 and be
        // reported as +5.
        review.change = confidence - before;
        record.goalsMet = review.met();
        gm.news.career(fmt::format("The board's review of year {}: {} of {} goals met; confidence {} ({:+}).",
                                   endedYear, review.met(), review.goals.size(), confidence, review.change));
        lastReview = std::move(review);
    }
    record.confidence = confidence;
    // Stored before a possible dismissal, because the final score adds up the goals met from the
    // history and would otherwise miss this last year.
    history.push_back(record);
    // Only the tougher rules let a board that has lost all faith dismiss the player.
    if (confidence == 0 && gm.founding.rules == Founding::Rules::Contest) {
        gm.news.career("The board has lost all confidence and dismisses the studio's head.");
        forcedOut(End::Dismissed);
        // No new goals are drawn after a dismissal, so goals and goalsYear still belong to the
        // year that ended.
        return;
    }
    goalsYear = endedYear + 1;
    goals = Board::setGoals(gm, goalsYear);
}

void Career::forcedOut(End reason) {
    if (scenario && scenario->status == Scenario::Status::Running) {
        scenario->status = Scenario::Status::Lost;
        scenario->endWeek = gm.gameInfo.week;
        gm.news.career(fmt::format("Scenario lost: {}. {}", Scenario::info(scenario->id).title,
                                   Scenario::goalText(gm, *scenario)));
    }
    // finish() goes first, so the career handed to the Hall of Fame already has its ending and
    // score.
    finish(reason);
    HallOfFame::add(gm.fileManager, HallOfFame::entryOf(gm, *this));
}

void Career::checkMilestones() {
    for (const Milestone& milestone : Milestone::all(gm)) {
        // Testing hasEarned() first keeps each key in the list once and its news from being
        // repeated every week. Since earned() is given this career, a milestone later in the loop
        // can already see those added before it.
        if (hasEarned(milestone.key) || !milestone.earned(gm, *this)) continue;
        milestones.push_back({milestone.key, gm.gameInfo.week});
        gm.news.career(fmt::format("Milestone: {}. {}", milestone.title, milestone.text));
    }
}

void Career::finish(End reason) {
    // The first ending stands; a second call changes neither its reason nor its score.
    if (ended()) return;
    Ending end;
    end.reason = reason;
    end.week = gm.gameInfo.week;
    end.score = CareerScore::of(gm, *this).total;
    ending = end;
}

bool Career::hasEarned(std::string_view key) const {
    return std::any_of(milestones.begin(), milestones.end(), [&](const Earned& e) { return e.key == key; });
}

int Career::goalsMetInAll() const {
    int total = 0;
    // A year without goals holds -1, which must not lower the sum: records of 2, -1 and 3 give 5,
    // not 4.
    for (const YearRecord& record : history) total += std::max(0, record.goalsMet);
    return total;
}

std::string Career::text() const {
    std::string out = std::string(HEADER) + "\n";
    out += fmt::format("confidence={}\n", confidence);
    out += fmt::format("goalsYear={}\n", goalsYear);
    for (const Goal& goal : goals) out += fmt::format("goal={}\n", goal.output());
    if (lastReview) {
        // Has to come before the "reviewed" lines, since load() refuses one of those while there
        // is no review to add it to.
        out += fmt::format("review={},{}\n", lastReview->year, lastReview->change);
        for (std::size_t i = 0; i < lastReview->goals.size(); ++i)
            out += fmt::format("reviewed={},{}\n", lastReview->metFlags[i] ? 1 : 0, lastReview->goals[i].output());
    }
    // Cash and gross are written to three decimals, so a reloaded record can differ slightly from
    // the one in memory.
    for (const YearRecord& r : history)
        out += fmt::format("year={},{:.3f},{},{:.3f},{},{}\n", r.year, r.cash, r.prestige, r.boxOffice, r.goalsMet, r.confidence);
    for (const Earned& e : milestones) out += fmt::format("milestone={},{}\n", e.week, e.key);
    if (scenario) out += fmt::format("scenario={}\n", Scenario::output(*scenario));
    if (ending)
        out += fmt::format("ended={},{},{}\n", END_KEYS[static_cast<std::size_t>(ending->reason)], ending->week, ending->score);
    return out;
}

// Starts from a reset career because the lists are filled by appending. A line handler that
// answers false makes the whole load fail, and fail() then drops whatever was read before the bad
// line.
bool Career::load(std::string_view text) {
    reset();
    auto fail = [this] {
        reset();
        return false;
    };
    // The header line, then the fields.
    const std::size_t headerEnd = text.find('\n');
    // Without a line break headerEnd is npos, and substr() then takes the whole text as the
    // header.
    std::string_view header = text.substr(0, headerEnd);
    // Lets a file with Windows line ends match the header too.
    if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
    if (header != HEADER) return fail();
    text = headerEnd == std::string_view::npos ? std::string_view() : text.substr(headerEnd + 1);
    const bool read = KeyValueLines::forEach(text, [&](std::string_view key, std::string_view value) {
        const TextFields f(value);
        if (key == "confidence") {
            const auto n = f.integer(0);
            // The range is checked on the parsed number, before the cast could cut it down to a
            // value that looks valid.
            if (!n || *n < 0 || *n > Board::MAX_CONFIDENCE) return false;
            confidence = static_cast<int>(*n);
        } else if (key == "goalsYear") {
            const auto n = f.integer(0);
            if (!n || *n < -1 || *n > Limits::YEAR.highest) return false;
            goalsYear = static_cast<std::int32_t>(*n);
        } else if (key == "goal") {
            const std::optional<Goal> goal = Goal::load(value);
            if (!goal || goals.size() >= static_cast<std::size_t>(Board::GOAL_COUNT)) return false;
            goals.push_back(*goal);
        } else if (key == "review") {
            const auto year = f.integer(0);
            const auto change = f.integer(1);
            if (f.size() != 2 || !year || !change || *change < -Board::MAX_CONFIDENCE || *change > Board::MAX_CONFIDENCE)
                return false;
            // Opens the review with empty lists, which the "reviewed" lines after it fill.
            lastReview = Review{static_cast<std::int32_t>(*year), {}, {}, static_cast<int>(*change)};
        } else if (key == "reviewed") {
            const auto met = f.integer(0);
            // The first field is the flag; all that follows it is the goal's own text, commas
            // included.
            const std::optional<Goal> goal = Goal::load(f.rest(1));
            if (!lastReview || !met || (*met != 0 && *met != 1) || !goal ||
                lastReview->goals.size() >= static_cast<std::size_t>(Board::GOAL_COUNT))
                return false;
            lastReview->goals.push_back(*goal);
            lastReview->metFlags.push_back(*met == 1);
        } else if (key == "year") {
            const auto year = f.integer(0);
            const auto cash = f.number(1);
            const auto prestige = f.integer(2);
            const auto gross = f.number(3);
            const auto met = f.integer(4);
            const auto conf = f.integer(5);
            // Goals met may be -1 here, as a year without goals is written that way.
            if (f.size() != 6 || !year || !cash || !prestige || !gross || !met || !conf || *met < -1 ||
                *met > Board::GOAL_COUNT || *conf < 0 || *conf > Board::MAX_CONFIDENCE)
                return false;
            history.push_back({static_cast<std::int32_t>(*year), *cash, static_cast<int>(*prestige), *gross,
                               static_cast<int>(*met), static_cast<int>(*conf)});
        } else if (key == "milestone") {
            const auto week = f.integer(0);
            if (f.size() != 2 || !week || !inWeeks(*week) || f[1].empty()) return false;
            milestones.push_back({std::string(f[1]), static_cast<std::int32_t>(*week)});
        } else if (key == "scenario") {
            scenario = Scenario::load(value);
            if (!scenario) return false;
        } else if (key == "ended") {
            const auto reason = indexOf(END_KEYS, f[0]);
            const auto week = f.integer(1);
            const auto score = f.integer(2);
            if (f.size() != 3 || !reason || !week || !inWeeks(*week) || !score) return false;
            ending = Ending{static_cast<End>(*reason), static_cast<std::int32_t>(*week), *score};
        }
        // A key that no branch knows also ends here and is passed over without failing the load.
        return true;
    });
    if (!read) return fail();
    return true;
}

}  // namespace backlot
