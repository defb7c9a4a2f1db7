/*
 * Checks that a report built from a mark and the later game state names just what changed for the
 * player's studio in between. Each test sets up films and awards, takes a mark, runs simulated
 * weeks and asks for the report since that mark. The order matters: whatever is in place before
 * the mark counts as already known.
 */
#include <gtest/gtest.h>

#include "WeeklyFixture.h"
#include "actions/MainSimulation.h"
#include "simulation/WeekReport.h"

using namespace backlot;
using Stage = MovieStage::Stage;
using Category = AwardInfo::Category;

namespace {

class WeekReportTest : public test::WeeklyFixture {
protected:
    // Puts a new script straight into a stage, skipping the steps before it. A film in release
    // also gets a past release week that fits its weeks left: at week 50 with 1 week left, 50 - 6
    // + 1 gives week 45.
    Movie* inStage(Studio& studio, Stage stage, int weeksLeft) {
        Movie* movie = addScript(studio);
        movie->updateStage(stage);
        movie->setWeeksLeft(weeksLeft);
        if (stage == Stage::Release) {
            movie->setReleaseWeek(gm.gameInfo.week - 6 + weeksLeft);
            movie->addBoxOffice(5);
        }
        return movie;
    }
};

TEST_F(WeekReportTest, OneWeekTellsOpeningsClosingsAndThePlayersAwardsOnly) {
    Studio* rival = addStudio("RIVAL1", 500);
    Movie* opening = inStage(*player, Stage::Marketing, 1);
    Movie* closing = inStage(*player, Stage::Release, 1);
    Movie* playing = inStage(*player, Stage::Release, 3);
    // Zero weeks left in marketing means on hold, so the simulated week must not open this film.
    Movie* held = inStage(*player, Stage::Marketing, 0);
    Movie* rivalOpening = inStage(*rival, Stage::Marketing, 1);
    Movie* done = inStage(*player, Stage::Done, 0);
    // Nominated and won before the mark, so it may appear in neither list.
    AwardInfo* wonBefore = gm.awardManager.giveAward(3, Category::Picture, "", done->movieID);
    wonBefore->setStatus(AwardInfo::Status::Winner);
    // Nominated before the mark but won after it, so it belongs to the wins alone.
    AwardInfo* pending = gm.awardManager.giveAward(0, Category::Picture, "", playing->movieID);

    const WeekReport::Mark mark = WeekReport::mark(gm);
    MainSimulation::simulateWeek(gm);
    // What an award week would add: a nomination of the player's, one of a rival's, and the earlier
    // nomination turned into a win.
    AwardInfo* nominated = gm.awardManager.giveAward(0, Category::Writing, "", playing->movieID);
    gm.awardManager.giveAward(0, Category::Picture, "", rivalOpening->movieID);
    pending->setStatus(AwardInfo::Status::Winner);
    const WeekReport report = WeekReport::since(gm, mark);

    EXPECT_EQ(report.weeks(), 1);
    EXPECT_EQ(report.releases, std::vector<std::string>{opening->movieID});
    EXPECT_EQ(report.finished, std::vector<std::string>{closing->movieID});
    EXPECT_EQ(report.nominations, std::vector<std::string>{nominated->awardID});
    EXPECT_EQ(report.wins, std::vector<std::string>{pending->awardID});
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(held->stage, Stage::Marketing);

    // Nothing happens the week after: the same films are not told twice.
    const WeekReport::Mark next = WeekReport::mark(gm);
    MainSimulation::simulateWeek(gm);
    const WeekReport quiet = WeekReport::since(gm, next);
    EXPECT_TRUE(quiet.empty());
    // The end week is exclusive: the next report starts on the very week where the last one ended.
    EXPECT_EQ(quiet.firstWeek, report.endWeek);
}

TEST_F(WeekReportTest, AFilmThatOpensAndClosesWithinOneCommandIsToldBoth) {
    Movie* movie = inStage(*player, Stage::Marketing, 2);
    const WeekReport::Mark mark = WeekReport::mark(gm);
    AwardInfo* both = nullptr;
    // Nine weeks cover the marketing and the whole run. The award is given in the fourth pass and
    // won in the sixth, so the pointer is set before it is used.
    for (int week = 0; week < 9; ++week) {
        MainSimulation::simulateWeek(gm);
        if (week == 3) both = gm.awardManager.giveAward(3, Category::Picture, "", movie->movieID);
        if (week == 5) both->setStatus(AwardInfo::Status::Winner);
    }
    const WeekReport report = WeekReport::since(gm, mark);
    EXPECT_EQ(report.weeks(), 9);
    EXPECT_EQ(movie->stage, Stage::Done);
    EXPECT_EQ(report.releases, std::vector<std::string>{movie->movieID});
    EXPECT_EQ(report.finished, std::vector<std::string>{movie->movieID});
    EXPECT_EQ(report.nominations, std::vector<std::string>{both->awardID});
    EXPECT_EQ(report.wins, std::vector<std::string>{both->awardID});
}

TEST_F(WeekReportTest, WithoutAStudioThereIsNothingToTell) {
    // Cleared before the mark, so both the mark and the report have to cope with a null studio,
    // while the weeks are still counted.
    gm.gameInfo.setStudio(nullptr);
    const WeekReport::Mark mark = WeekReport::mark(gm);
    MainSimulation::simulateWeek(gm);
    const WeekReport report = WeekReport::since(gm, mark);
    EXPECT_TRUE(report.empty());
    EXPECT_EQ(report.weeks(), 1);
}

}  // namespace
