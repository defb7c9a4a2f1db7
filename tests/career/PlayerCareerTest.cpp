/*
 * Exercises a player's career over simulated weeks: yearly goals and the board's review,
 * milestones, scenarios, debt under the contest rules, and the ways a career can end. A test
 * founds a game with fixed time and seed, bends the state it cares about, lets weeks pass and
 * reads the career, the news feed or the hall of fame. Weeks pass either with the player's studio
 * on autoplay or with it standing still, and that choice stays in the game until changed. Career
 * text is also loaded back, both intact and damaged.
 */
#include "career/Career.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../TestWorld.h"
#include "../world/WorldFixture.h"
#include "actions/MainSimulation.h"
#include "actions/Repay.h"
#include "actions/Retire.h"
#include "actions/SimulationRun.h"
#include "career/CareerScore.h"
#include "career/HallOfFame.h"
#include "career/Milestone.h"
#include "core/Founding.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "rules/RuleSet.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

class PlayerCareerTest : public WorldFixture {
protected:
    // The fixed time is static and outlives the fixture, so it is cleared here before it can reach
    // later tests.
    void TearDown() override {
        TimeManager::setFixedEpoch(std::nullopt);
        WorldFixture::TearDown();
    }
    // Starts a new game and may be called several times in one test. It takes the rules from the
    // fixture's member, so a test that wants Contest from the start must set that member first.
    // The whole Founding is replaced, and with the time fixed and the random numbers seeded the
    // same arguments give a repeatable start.
    void found(const std::string& scenario = "", double cash = 75, std::uint64_t seed = 7) {
        TimeManager::setFixedEpoch(1700000000);
        gm->founding = Founding{.rules = rules, .worldSeed = seed, .scenario = scenario};
        Rand::seed(seed);
        ASSERT_TRUE(test::foundGame(*gm, "Foo", test::namedLogo("Acme"), cash));
    }
    // Autoplay is switched on, so the player's studio acts as well; use idle when it must not.
    void weeks(int n) {
        gm->gameInfo.autoplay = true;
        for (int i = 0; i < n; ++i) MainSimulation::simulateWeek(*gm);
    }
    // The weeks pass with the player's studio doing nothing.
    void idle(int n) {
        gm->gameInfo.autoplay = false;
        for (int i = 0; i < n; ++i) MainSimulation::simulateWeek(*gm);
    }
    double debt() { return gm->contest.debt(player().studioID); }
    std::filesystem::path careerFile() const { return data / "SAVE_Foo" / std::string(Career::FILE); }
    Studio& player() { return *gm->gameInfo.studio; }

    // Read by found() at the moment of the call; changing it later does not touch a game already
    // founded.
    Founding::Rules rules = Founding::Rules::Classic;
};

TEST_F(PlayerCareerTest, FoundingSetsThisYearsGoalsAndTheFileRoundTrips) {
    found();
    EXPECT_EQ(gm->career.goalsYear, 1);
    ASSERT_EQ(gm->career.goals.size(), 3u);
    EXPECT_EQ(gm->career.confidence, Board::START_CONFIDENCE);
    ASSERT_TRUE(std::filesystem::exists(careerFile()));
    // A year and a half later the file holds reviews, history and milestones; it reads back to the same state.
    weeks(72);
    // 72 weeks cross one year's end, which gives one review and one history record.
    ASSERT_TRUE(gm->career.lastReview.has_value());
    EXPECT_EQ(gm->career.history.size(), 1u);
    const std::string text = gm->career.text();
    // The text is loaded into a second game, so equal results come from the text and not from
    // state left in the first.
    auto other = reopen();
    ASSERT_TRUE(other->career.load(text));
    EXPECT_EQ(other->career.text(), text);
    EXPECT_EQ(other->career.goals, gm->career.goals);
    EXPECT_EQ(other->career.milestones, gm->career.milestones);
}

TEST_F(PlayerCareerTest, DamagedFileReadsAsAFreshCareer) {
    found();
    const std::string good = gm->career.text();
    const std::string header = std::string(Career::HEADER) + "\n";
    // Each text breaks the format in its own way: another header version, a confidence of 101, a
    // key without a value, an unknown goal kind, a fourth goal, a negative week, an unknown
    // scenario or ending, a number that is nan, and no text at all. A refused load must leave a
    // fresh career, not the part read before the bad line.
    for (const std::string& bad : {std::string("CAREER,9\nconfidence=50\n"), header + "confidence=101\n",
                                   header + "confidence\n", header + "goal=fame,1,0\n",
                                   header + "goal=boxoffice,1,0\ngoal=review,1,0\ngoal=wins,1,0\ngoal=releases,1,0\n",
                                   header + "reviewed=1,boxoffice,1,0\n", header + "milestone=-5,first-release\n",
                                   header + "scenario=nosuch,48,running,-1,\n", header + "ended=quit,50,10\n",
                                   header + "year=1,nan,2,3,1,50\n", std::string()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(gm->career.load(bad));
        EXPECT_TRUE(gm->career.goals.empty());
        EXPECT_EQ(gm->career.confidence, Board::START_CONFIDENCE);
        EXPECT_FALSE(gm->career.ended());
    }
    // Unknown keys are skipped, so a later field does not break this reader.
    EXPECT_TRUE(gm->career.load(good + "future=1\n"));
    // Equal to the text without the extra key: what was skipped is not written back.
    EXPECT_EQ(gm->career.text(), good);
}

TEST_F(PlayerCareerTest, SaveWithoutTheFileGetsGoalsOnlyFromTheNextYear) {
    found();
    weeks(10);
    ASSERT_TRUE(gm->saveManager.saveFile());
    // The save itself stays whole, so loading must succeed without the career file.
    std::filesystem::remove(careerFile());
    auto other = reopen();
    ASSERT_TRUE(other->saveManager.loadSave("Foo"));
    // A goals year of -1 says that no year has goals yet.
    EXPECT_EQ(other->career.goalsYear, -1);
    EXPECT_TRUE(other->career.goals.empty());
    other->gameInfo.autoplay = true;
    // Steps to the first week of the next year. With a 48-week year and the game in week 11 this
    // is 48 - 11 + 1 = 38, and 38 weeks after week 11 is week 1 again.
    const int toTurn = Limits::WEEKS_PER_YEAR - Helper::getWeek(other->gameInfo.week) + 1;
    for (int i = 0; i < toTurn; ++i) MainSimulation::simulateWeek(*other);
    EXPECT_EQ(Helper::getWeek(other->gameInfo.week), 1);
    EXPECT_EQ(other->career.goalsYear, Helper::getYear(other->gameInfo.week));
    EXPECT_EQ(other->career.goals.size(), 3u);
    // The year without goals is recorded, but no review was held for it.
    EXPECT_FALSE(other->career.lastReview.has_value());
    ASSERT_EQ(other->career.history.size(), 1u);
    // -1 marks a year without a review, which keeps it apart from 0, a year in which every goal
    // was missed.
    EXPECT_EQ(other->career.history[0].goalsMet, -1);
}

TEST_F(PlayerCareerTest, GoalsFollowTheWorldSeedAndScaleWithTheStudio) {
    found("", 75, 7);
    const std::vector<Goal> first = Board::setGoals(*gm, 2);
    // Asking twice for the same year gives the same goals, so drawing them must not depend on how
    // often it is done.
    EXPECT_EQ(Board::setGoals(*gm, 2), first);
    // Each kind's target grows with a richer, more prestigious studio.
    auto targetOf = [&](Goal::Kind kind) {
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            gm->founding.worldSeed = seed;
            for (const Goal& goal : Board::setGoals(*gm, 2))
                if (goal.kind == kind) return goal.target;
        }
        return -1.0;
    };
    player().cash = 20;
    player().prestige = 1;
    const double smallGross = targetOf(Goal::Kind::BoxOffice);
    const double smallReview = targetOf(Goal::Kind::Review);
    player().cash = 900;
    player().prestige = 8;
    EXPECT_GT(targetOf(Goal::Kind::BoxOffice), smallGross);
    EXPECT_GT(targetOf(Goal::Kind::Review), smallReview);
    EXPECT_GT(targetOf(Goal::Kind::Wins), 0);
    // A studio low on money is asked to keep some, and is not asked for a profit.
    player().cash = 3;
    int reserves = 0;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        gm->founding.worldSeed = seed;
        for (const Goal& goal : Board::setGoals(*gm, 2)) {
            reserves += goal.kind == Goal::Kind::Reserves ? 1 : 0;
            EXPECT_NE(goal.kind, Goal::Kind::Profit);
        }
    }
    // More than 25 hits over 50 seeds: on average more than one reserves goal in every two worlds.
    EXPECT_GT(reserves, 25);
}

TEST_F(PlayerCareerTest, YearEndReviewScoresTheGoalsAndMovesConfidence) {
    found();
    // Goals the studio cannot miss and goals it cannot meet, so the review's arithmetic shows.
    struct Case {
        double cashTarget;
        int change;
    };
    // A cash target of 1 is met by all three goals and a target of 1e6 by none, so the expected
    // changes are those for three goals met and for zero.
    for (const Case& c : {Case{1, Board::confidenceChange(3)}, Case{1e6, Board::confidenceChange(0)}}) {
        // Starting from 50 in both rounds lets the review's change show in full, as 50 + change.
        gm->career.confidence = 50;
        gm->career.goalsYear = Helper::getYear(gm->gameInfo.week);
        gm->career.goals = {Goal{Goal::Kind::Reserves, c.cashTarget, 0}, Goal{Goal::Kind::Reserves, c.cashTarget, 0},
                            Goal{Goal::Kind::Reserves, c.cashTarget, 0}};
        // In the second round the game already stands in week 1, so this comes to a whole year.
        const int toTurn = Limits::WEEKS_PER_YEAR - Helper::getWeek(gm->gameInfo.week) + 1;
        gm->gameInfo.autoplay = false;  // the player's studio stands still
        for (int i = 0; i < toTurn; ++i) MainSimulation::simulateWeek(*gm);
        ASSERT_TRUE(gm->career.lastReview.has_value());
        EXPECT_EQ(gm->career.confidence, 50 + c.change);
        EXPECT_EQ(gm->career.lastReview->change, c.change);
        EXPECT_EQ(gm->career.history.back().confidence, gm->career.confidence);
        // The turn of the year also sets the next goals, so the list is full again right after the
        // review.
        EXPECT_EQ(gm->career.goals.size(), 3u);
        bool reported = false;
        for (const NewsItem& item : gm->news.feed.all())
            reported = reported || (item.week == gm->gameInfo.week && item.kind == NewsItem::Kind::Career &&
                                    item.text.find("review of year") != std::string::npos);
        EXPECT_TRUE(reported);
    }
}

TEST_F(PlayerCareerTest, ABoardWithoutConfidenceDismissesOnlyUnderContest) {
    // The loop variable hides the fixture's member of the same name. Both games are therefore
    // founded under Classic, and the line after found() switches the rules of the running game.
    for (const Founding::Rules rules : {Founding::Rules::Classic, Founding::Rules::Contest}) {
        found();
        gm->founding.rules = rules;
        // Three missed goals are enough to bring a confidence of 5 down to 0 in one review.
        gm->career.confidence = 5;
        gm->career.goals = {Goal{Goal::Kind::Reserves, 1e6, 0}, Goal{Goal::Kind::Reserves, 1e6, 0},
                            Goal{Goal::Kind::Reserves, 1e6, 0}};
        const int toTurn = Limits::WEEKS_PER_YEAR - Helper::getWeek(gm->gameInfo.week) + 1;
        for (int i = 0; i < toTurn; ++i) MainSimulation::simulateWeek(*gm);
        EXPECT_EQ(gm->career.confidence, 0);
        EXPECT_EQ(gm->career.ended(), rules == Founding::Rules::Contest);
        if (gm->career.ended()) {
            EXPECT_EQ(gm->career.ending->reason, Career::End::Dismissed);
        }
        // Classic runs first and must leave the hall empty, so the single entry in the second
        // round belongs to the dismissal.
        EXPECT_EQ(HallOfFame::list(gm->fileManager).size(), rules == Founding::Rules::Contest ? 1u : 0u);
    }
}

TEST_F(PlayerCareerTest, MilestonesAreEarnedOnceWithTheirWeekAndAnnounced) {
    found("", 250);
    EXPECT_GE(Milestone::all(*gm).size(), 24u);
    // Goes one week at a time and stops in the week the milestone is earned, which is why its week
    // can be compared with the current one below. Three years is the limit if it never comes.
    for (int i = 0; i < 3 * Limits::WEEKS_PER_YEAR && !gm->career.hasEarned("first-release"); ++i) weeks(1);
    ASSERT_TRUE(gm->career.hasEarned("first-release"));
    EXPECT_EQ(gm->career.milestones.back().week, gm->gameInfo.week);
    std::set<std::string> keys;
    // Inserting a key already in the set returns false, so a milestone earned twice fails here and
    // is named.
    for (const Career::Earned& e : gm->career.milestones) EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    const Career::Earned first = gm->career.milestones.front();
    EXPECT_GT(first.week, Founding::START_WEEK);
    bool announced = false;
    for (const NewsItem& item : gm->news.feed.all())
        announced = announced || (item.kind == NewsItem::Kind::Career && item.text.find("Milestone: Opening Night") == 0);
    EXPECT_TRUE(announced);
    // Earned milestones stay with their week.
    weeks(2 * Limits::WEEKS_PER_YEAR);
    EXPECT_EQ(gm->career.milestones.front(), first);
}

TEST_F(PlayerCareerTest, ScenariosGiveTheirStartAndAreNotWonByDoingNothing) {
    for (const Scenario::Info& info : Scenario::all()) {
        SCOPED_TRACE(std::string(info.key));
        found(std::string(info.key));
        ASSERT_TRUE(gm->career.scenario.has_value());
        EXPECT_DOUBLE_EQ(player().cash, info.cash);
        EXPECT_EQ(gm->gameInfo.prestige, info.prestigePoints);
        EXPECT_FALSE(Scenario::goalText(*gm, *gm->career.scenario).empty());
        // The player's studio does nothing until the deadline.
        gm->gameInfo.autoplay = false;
        // Moves the start back so that the deadline lies two weeks ahead. In week w the start
        // becomes w + 2 less the scenario's years, so its end falls in week w + 2, and the three
        // weeks simulated below go past it.
        gm->career.scenario->startWeek = gm->gameInfo.week - info.years * Limits::WEEKS_PER_YEAR + 2;
        for (int i = 0; i < 3; ++i) MainSimulation::simulateWeek(*gm);
        EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Lost);
        EXPECT_GE(gm->career.scenario->endWeek, 0);
    }
}

TEST_F(PlayerCareerTest, AScenarioIsWonWhenItsGoalIsMet) {
    found("fallengiant");
    EXPECT_EQ(player().prestige, 7);
    // Just one week passes at each amount: 299 leaves the scenario running and 400 wins it.
    player().cash = 299;
    weeks(1);
    EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Running);
    player().cash = 400;
    weeks(1);
    EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Won);
    EXPECT_EQ(gm->career.scenario->endWeek, gm->gameInfo.week);
    // The game goes on after it, and the result stays.
    weeks(2);
    EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Won);
    EXPECT_FALSE(gm->career.ended());
}

// After retirement the career must not change, and a second retirement must be refused. The hall
// of fame is then checked for its order and for how it reads odd lines.
TEST_F(PlayerCareerTest, RetiringEndsTheCareerAndEntersTheHallOfFameBestFirst) {
    found();
    weeks(60);
    ASSERT_EQ(Retire::check(*gm), Retire::Refusal::None);
    ASSERT_TRUE(Retire::apply(*gm));
    ASSERT_TRUE(gm->career.ended());
    EXPECT_EQ(gm->career.ending->reason, Career::End::Retired);
    // The score can be worked out again and compared because no week has passed since retiring.
    EXPECT_EQ(gm->career.ending->score, CareerScore::of(*gm, gm->career).total);
    EXPECT_GT(gm->career.ending->score, 0);
    EXPECT_EQ(Retire::check(*gm), Retire::Refusal::AlreadyEnded);
    EXPECT_FALSE(Retire::apply(*gm));
    // An ended career stands still.
    const std::string frozen = gm->career.text();
    // With 48-week years, 50 weeks cross a turn of the year, so a review, new goals or a history
    // record would show up in the text.
    weeks(50);
    EXPECT_EQ(gm->career.text(), frozen);

    // The comma in the studio name must survive the comma-separated file, as the comparison with
    // the whole entry below shows.
    HallOfFame::Entry low{5, 100, "Classic", "Free play", "Retired", "Low, Inc"};
    ASSERT_TRUE(HallOfFame::add(gm->fileManager, low));
    {
        std::ofstream out(data / std::string(HallOfFame::FILE), std::ios::app);
        // A line that is no entry is skipped on reading; the list still holds two.
        out << "not,a,line\n";
    }
    const std::vector<HallOfFame::Entry> list = HallOfFame::list(gm->fileManager);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].studio, player().getName(*gm));
    EXPECT_EQ(list[1], low);
}

TEST_F(PlayerCareerTest, TheStudiosBankruptcyEndsTheCareerUnderContestOnly) {
    for (const Founding::Rules r : {Founding::Rules::Classic, Founding::Rules::Contest}) {
        SCOPED_TRACE(std::string(Founding::rulesName(r)));
        // Clears the hall between rounds, so the count below covers this round's ending alone.
        std::filesystem::remove(data / std::string(HallOfFame::FILE));
        rules = r;
        found("fivestars");
        // The same debt-deep cash is set under both rules, so what differs after two weeks comes
        // from the rules.
        player().setCash(-1000);
        idle(2);
        const bool contest = r == Founding::Rules::Contest;
        EXPECT_EQ(RuleSet::gameOver(*gm), contest);
        ASSERT_EQ(gm->career.ended(), contest);
        // Under Classic there is no ending, and the lines below would read an empty optional.
        if (!contest) continue;
        EXPECT_EQ(gm->career.ending->reason, Career::End::Bankrupt);
        EXPECT_EQ(gm->career.ending->week, gm->gameInfo.week);
        EXPECT_EQ(gm->career.ending->score, CareerScore::of(*gm, gm->career).total);
        // The running scenario is lost with the studio.
        EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Lost);
        EXPECT_EQ(gm->career.scenario->endWeek, gm->gameInfo.week);
        const std::vector<HallOfFame::Entry> hall = HallOfFame::list(gm->fileManager);
        ASSERT_EQ(hall.size(), 1u);
        EXPECT_EQ(hall[0].reason, "Went bankrupt");
        EXPECT_EQ(hall[0].rules, "Contest");
        EXPECT_EQ(hall[0].scenario, "Five-Star Lot");
        // The ending reads back from the file.
        const std::string text = gm->career.text();
        // The career file stores the reason as a short key, while the hall of fame holds the
        // readable "Went bankrupt".
        EXPECT_NE(text.find("ended=bankrupt,"), std::string::npos);
        auto other = reopen();
        ASSERT_TRUE(other->career.load(text));
        EXPECT_EQ(other->career.ending, gm->career.ending);
        EXPECT_EQ(Retire::check(*gm), Retire::Refusal::AlreadyEnded);
    }
}

TEST_F(PlayerCareerTest, ADebtGoalIsMetByOwingAtMostItsTarget) {
    rules = Founding::Rules::Contest;
    found();
    // One debt situation and what the goal must make of it: the debt when the goal was set, the
    // debt allowed, and the debt now.
    struct Case {
        double baseline, target, owed;
        bool met;
        double fraction;
        const char* description;
    };
    // The fraction is the share of the asked cut already made, held between 0 and 1. From 90 to 60
    // with 75 owed, it is (90 - 75) / (90 - 60) = 0.5; with 120 owed it stays at 0, and with 0
    // owed at 1. Owing exactly the target counts as met. A baseline below the target asks for no
    // cut, so the fraction is simply 1 or 0. With a target of 0, owing 0.5 is still not met,
    // however close the fraction.
    const Case cases[] = {
        {90, 60, 90, false, 0, "Cut the debt to 60.00 M"},
        {90, 60, 75, false, 0.5, "Cut the debt to 60.00 M"},
        {90, 60, 120, false, 0, "Cut the debt to 60.00 M"},
        {90, 60, 60, true, 1, "Cut the debt to 60.00 M"},
        {90, 60, 0, true, 1, "Cut the debt to 60.00 M"},
        {0, 40, 10, true, 1, "Keep the debt under 40.00 M"},
        {0, 40, 50, false, 0, "Keep the debt under 40.00 M"},
        {30, 0, 0, true, 1, "Clear the debt"},
        {30, 0, 0.5, false, 29.5 / 30, "Clear the debt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.baseline << " " << c.target << " " << c.owed);
        gm->contest.accounts[player().studioID].debt = c.owed;
        const Goal goal{Goal::Kind::Debt, c.target, c.baseline};
        EXPECT_EQ(goal.met(*gm, 1), c.met);
        EXPECT_NEAR(goal.fraction(*gm, 1), c.fraction, 1e-9);
        EXPECT_EQ(goal.description(), c.description);
        // Progress is the plain amount owed, unlike the fraction, which is relative to the
        // baseline.
        EXPECT_DOUBLE_EQ(goal.progress(*gm, 1), c.owed);
        EXPECT_EQ(Goal::load(goal.output()), goal);
    }
}

TEST_F(PlayerCareerTest, TheBoardAsksAboutDebtOnlyUnderContest) {
    for (const Founding::Rules r : {Founding::Rules::Classic, Founding::Rules::Contest}) {
        SCOPED_TRACE(std::string(Founding::rulesName(r)));
        rules = r;
        found();
        // The debt is put in under Classic as well, so the missing goal there is due to the rules
        // and not to a studio without debt.
        gm->contest.accounts[player().studioID].debt = 120;
        int asked = 0;
        // A debt goal need not come up in a given year, so twelve years are asked without
        // simulating them.
        for (std::int32_t year = 1; year <= 12; ++year) {
            for (const Goal& goal : Board::setGoals(*gm, year)) {
                if (goal.kind != Goal::Kind::Debt) continue;
                ++asked;
                // A studio this deep in debt is asked to cut it.
                EXPECT_DOUBLE_EQ(goal.baseline, 120);
                // The target is two thirds of the 120 owed.
                EXPECT_DOUBLE_EQ(goal.target, 80);
            }
        }
        if (r == Founding::Rules::Classic) EXPECT_EQ(asked, 0);
        else EXPECT_GT(asked, 0);
    }
}

TEST_F(PlayerCareerTest, TheFallenGiantUnderContestMustClearAnInheritedDebt) {
    // Classic keeps the cash goal and sets no debt.
    found("fallengiant");
    EXPECT_DOUBLE_EQ(debt(), 0);
    EXPECT_NE(Scenario::goalText(*gm, *gm->career.scenario).find("in cash"), std::string::npos);
    EXPECT_EQ(Scenario::deadlineWeek(*gm, *gm->career.scenario) - gm->career.scenario->startWeek, 8 * Limits::WEEKS_PER_YEAR);

    rules = Founding::Rules::Contest;
    found("fallengiant");
    // A copy, so the texts and the deadline below are checked against the state at founding.
    const Scenario::State start = *gm->career.scenario;
    EXPECT_DOUBLE_EQ(player().cash, 25);
    EXPECT_DOUBLE_EQ(debt(), 100);
    EXPECT_EQ(Scenario::deadlineWeek(*gm, start) - start.startWeek, 5 * Limits::WEEKS_PER_YEAR);
    EXPECT_EQ(Scenario::goalText(*gm, start),
              fmt::format("Clear the debt before year {}", Helper::getYear(Scenario::deadlineWeek(*gm, start))));
    EXPECT_EQ(Scenario::progressText(*gm, start), "100.0 M still owed");
    EXPECT_NE(Scenario::startText(Founding::Rules::Contest, Scenario::Id::FallenGiant),
              Scenario::startText(Founding::Rules::Classic, Scenario::Id::FallenGiant));

    // Cash alone does not win it; paying the debt off does.
    player().setCash(400);
    idle(1);
    EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Running);
    // The debt is read after the idle week, so the repayment covers what is owed now rather than
    // the 100 at the start.
    ASSERT_EQ(Repay(debt()).check(*gm), Repay::Refusal::None);
    Repay(debt()).apply(*gm);
    idle(1);
    EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Won);
    EXPECT_FALSE(gm->career.ended());

    // A player who does nothing loses it, by the deadline at the latest.
    found("fallengiant");
    const std::int32_t deadline = Scenario::deadlineWeek(*gm, *gm->career.scenario);
    // Six years reach past the five-year deadline, so the loop cannot stop too early. It ends
    // sooner once the status changes, and the loss may come before the deadline, hence the
    // comparison by at most.
    for (int i = 0; i < 6 * Limits::WEEKS_PER_YEAR && gm->career.scenario->status == Scenario::Status::Running; ++i) idle(1);
    EXPECT_EQ(gm->career.scenario->status, Scenario::Status::Lost);
    EXPECT_LE(gm->career.scenario->endWeek, deadline);
    EXPECT_GT(debt(), 0);
}

}  // namespace
}  // namespace backlot::test
