#include <gtest/gtest.h>

#include <map>

#include "WeeklyFixture.h"
#include "actions/MainSimulation.h"
#include "core/Helper.h"
#include "simulation/ReleaseOutlook.h"

using namespace backlot;
using Stage = MovieStage::Stage;

namespace {

class ReleaseOutlookTest : public test::WeeklyFixture {};

// The outlook predicts the theaters the simulation then fills: one film playing out its last two weeks,
// one with a release date, one on hold and the planned film itself (on hold while the weeks run, so it
// counts nowhere).
TEST_F(ReleaseOutlookTest, FilmsDueMatchWhatTheWeeksThenPlay) {
    Movie* playing = addScript(*player);
    playing->updateStage(Stage::Release);
    playing->setReleaseWeek(gm.gameInfo.week - 5);
    playing->setWeeksLeft(2);
    Movie* dated = addScript(*player);
    dated->updateStage(Stage::Marketing);
    dated->setWeeksLeft(3);
    dated->addMarketingID(11);
    Movie* held = addScript(*player);
    held->updateStage(Stage::Marketing);
    Movie* planned = addScript(*player);
    planned->updateStage(Stage::Marketing);

    constexpr int WEEKS = 11;
    const std::vector<ReleaseOutlook> outlook = ReleaseOutlook::ahead(gm, *planned, WEEKS);
    ASSERT_EQ(outlook.size(), static_cast<std::size_t>(WEEKS));
    for (int i = 0; i < WEEKS; ++i) MainSimulation::simulateWeek(gm);

    std::map<int, int> played;
    for (const MarketWeek& m : gm.movieManager.marketWeeks) played[m.week] = m.moviesInTheaters;
    for (const ReleaseOutlook& o : outlook) {
        SCOPED_TRACE(o.wait);
        EXPECT_EQ(o.releaseWeek, 50 + o.wait - 1);
        EXPECT_EQ(o.filmsDue, played[o.releaseWeek]);
        // The dated film (bought reach) outweighs the one playing out; nothing is due after both.
        const bool datedDue = o.wait >= 3 && o.wait <= 9;
        EXPECT_EQ(o.biggestID, datedDue ? dated->movieID : o.filmsDue ? playing->movieID : "");
    }
    EXPECT_EQ(outlook[0].filmsDue, 1);  // the playing film's last but one week
    EXPECT_EQ(outlook[2].filmsDue, 1);  // it has gone as the dated one opens
    EXPECT_EQ(outlook[9].filmsDue, 0);
}

TEST_F(ReleaseOutlookTest, BonusOfTheOpeningWeekForGenreAndType) {
    Movie* movie = addScript(*player);  // an action movie of drama type
    movie->updateStage(Stage::Marketing);
    gm.gameInfo.setWeek(48 + 18);  // week 19 of year 1: the summer action window opens next week
    struct Case {
        int wait;
        double bonus;
        const char* name;
    };
    for (const Case& c : {Case{1, 1, ""}, Case{2, 1.3, "Memorial Day"}, Case{3, 1.18, "Summer"},
                          Case{7, 1.3, "Independence Day"}, Case{13, 1, ""}, Case{22, 1.18, "Fall"}}) {
        SCOPED_TRACE(c.wait);
        const ReleaseOutlook o = ReleaseOutlook::of(gm, *movie, c.wait);
        EXPECT_EQ(Helper::getWeek(o.releaseWeek), 18 + c.wait);
        EXPECT_DOUBLE_EQ(o.bonus, c.bonus);
        EXPECT_EQ(o.bonusName, c.name);
    }
}

}  // namespace
