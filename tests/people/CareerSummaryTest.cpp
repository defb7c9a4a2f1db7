#include <gtest/gtest.h>

#include "../../bench/SeededWorld.h"
#include "PlainCareer.h"
#include "actions/MainSimulation.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;

// The summaries are kept in step by the game itself: in a seeded run of several years with the rivals
// hiring, firing, filming, releasing and finishing movies, every person's figures equal the plain walk
// after every week.
TEST(CareerSummary, EveryFigureEqualsThePlainWalkAfterEveryWeekOfASeededRun) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    Rand::seed(7);
    gm.initialize();
    populateWorld(gm, {{"Brg4gI", 3000}, {"uaU7gB", 1500}, {"QJbnzX", 800}, {"TvqecO", 300}, {"SPEC", 200},
                       {"FEST", 200}, {"PLAYER", 100}});
    gm.gameInfo.autoplay = true;

    std::size_t finished = 0;
    for (int week = 0; week < 6 * 48; ++week) {
        MainSimulation::simulateWeek(gm);
        ASSERT_EQ(test::firstCareerMismatch(gm), "") << "week " << gm.gameInfo.week;
    }
    for (const auto& [id, movie] : gm.movieManager.allMovies)
        if (movie->stage == MovieStage::Stage::Done) ++finished;
    // The run must have finished movies for the summaries to fold anything.
    EXPECT_GT(finished, 50u);
}
