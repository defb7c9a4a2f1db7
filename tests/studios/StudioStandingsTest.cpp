#include "studios/StudioStandings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../movies/MovieFixture.h"

namespace backlot {
namespace {

class StudioStandingsTest : public MovieFixture {
protected:
    // A movie of `studio` released in `week` with these weekly grosses.
    void gross(Studio& studio, std::int32_t week, std::vector<double> grosses) {
        Movie& movie = *addScript(studio, "M" + std::to_string(++made));
        movie.setReleaseWeek(week);
        for (double g : grosses) movie.addBoxOffice(g);
    }
    int made = 0;
};

TEST_F(StudioStandingsTest, GrossesFallInTheirCalendarYearAndThePlayerLeadsTheRows) {
    gm.gameInfo.setStudio(player);
    gm.gameInfo.week = 48 * 12 + 3;  // year 12, week 4
    std::vector<Studio*> rivals;
    for (int i = 0; i < 7; ++i) rivals.push_back(addStudio("Rv" + std::to_string(i), 0));
    addStudio(StudioManager::SPEC_ID, 0);
    for (int i = 0; i < 7; ++i) gross(*rivals[static_cast<std::size_t>(i)], 48 * 11, {10.0 * (i + 1)});
    // Two weeks in year 11, one in year 12.
    gross(*player, 48 * 12 - 2, {5, 4, 3});
    gross(*gm.studioManager.getStudio(StudioManager::SPEC_ID), 48 * 12, {500});
    // Before the ten years shown.
    gross(*rivals[0], 48 * 2, {1000});
    gross(*rivals[0], 48 * 12 + 1, {30});

    const StudioStandings standings = StudioStandings::of(gm);
    ASSERT_EQ(standings.years.size(), 10u);
    EXPECT_EQ(standings.years.front(), 3);
    EXPECT_EQ(standings.years.back(), 12);
    ASSERT_EQ(standings.rows.size(), 1 + StudioStandings::RIVALS);
    const StudioStandings::Row& mine = standings.rows[0];
    EXPECT_TRUE(mine.player);
    EXPECT_DOUBLE_EQ(mine.byYear[8], 9);
    EXPECT_DOUBLE_EQ(mine.thisYear, 3);
    std::vector<std::string> order;
    for (std::size_t i = 1; i < standings.rows.size(); ++i) order.push_back(standings.rows[i].studioID);
    // Rv0 has 10 in year 11 and 30 in year 12; its year-2 hit is outside the chart.
    EXPECT_EQ(order, (std::vector<std::string>{"Rv6", "Rv5", "Rv4", "Rv0", "Rv3"}));
    EXPECT_DOUBLE_EQ(standings.marketThisYear, 33);
    EXPECT_DOUBLE_EQ(standings.rows[4].share, 30.0 / 33);
    EXPECT_DOUBLE_EQ(mine.share, 3.0 / 33);
}

TEST_F(StudioStandingsTest, AYoungGameShowsItsFirstYearsAndAnEmptyMarket) {
    gm.gameInfo.week = 48;  // year 1, week 1: nothing played yet
    const StudioStandings standings = StudioStandings::of(gm);
    EXPECT_EQ(standings.years, (std::vector<std::int32_t>{1}));
    // At the first week of a year the year just played is still this year.
    gm.gameInfo.week = 48 * 5;
    EXPECT_EQ(StudioStandings::of(gm).years.back(), 4);
    ASSERT_EQ(standings.rows.size(), 1u);  // no player set: the one studio is a rival
    EXPECT_FALSE(standings.rows[0].player);
    EXPECT_EQ(standings.rows[0].share, 0);
}

}  // namespace
}  // namespace backlot
