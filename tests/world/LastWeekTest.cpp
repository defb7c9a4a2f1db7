// The main screen's account of the last week, told again after a load from the films and award records:
// over years of play it says what the week's own account said, award weeks and festivals included.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TestWorld.h"
#include "WorldFixture.h"
#include "actions/MainSimulation.h"
#include "core/Rand.h"
#include "simulation/WeekReport.h"

namespace backlot::test {
namespace {

class LastWeekTest : public WorldFixture {};

TEST_F(LastWeekTest, TheRebuiltLastWeekMatchesWhatTheWeekTold) {
    gm->gameInfo.autoplay = true;
    Rand::seed(5);
    ASSERT_TRUE(test::foundGame(*gm, "Recount", test::namedLogo("Recount")));
    EXPECT_EQ(WeekReport::lastWeek(*gm).weeks(), 0);  // nothing simulated yet
    // Autoplay runs the player's studio by the rivals' rules: the largest of them makes enough films to
    // be nominated.
    Studio* largest = gm->studioManager.getStudio("Brg4gI");
    ASSERT_NE(largest, nullptr);
    gm->gameInfo.setStudio(largest);

    std::size_t releases = 0, finished = 0, nominations = 0, wins = 0;
    for (int week = 0; week < 4 * 48; ++week) {
        const WeekReport::Mark mark = WeekReport::mark(*gm);
        MainSimulation::simulateWeek(*gm);
        const WeekReport told = WeekReport::since(*gm, mark);
        const WeekReport rebuilt = WeekReport::lastWeek(*gm);
        SCOPED_TRACE("week " + std::to_string(told.firstWeek));
        ASSERT_EQ(rebuilt.firstWeek, told.firstWeek);
        ASSERT_EQ(rebuilt.endWeek, told.endWeek);
        EXPECT_EQ(rebuilt.releases, told.releases);
        EXPECT_EQ(rebuilt.finished, told.finished);
        EXPECT_EQ(rebuilt.nominations, told.nominations);
        EXPECT_EQ(rebuilt.wins, told.wins);
        releases += told.releases.size();
        finished += told.finished.size();
        nominations += told.nominations.size();
        wins += told.wins.size();
    }
    // The run is long enough to hold each kind of row.
    EXPECT_GT(releases, 0u);
    EXPECT_GT(finished, 0u);
    EXPECT_GT(nominations, 0u);
    EXPECT_GT(wins, 0u);
}

}  // namespace
}  // namespace backlot::test
