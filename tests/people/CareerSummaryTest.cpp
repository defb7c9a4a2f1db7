#include <gtest/gtest.h>

#include <utility>

#include "PlainCareer.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "simulation/MainSimulation.h"

using namespace backlot;

// The summaries are kept in step by the game itself: in a seeded run of several years with the rivals
// hiring, firing, filming, releasing and finishing movies, every person's figures equal the plain walk
// after every week.
TEST(CareerSummary, EveryFigureEqualsThePlainWalkAfterEveryWeekOfASeededRun) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    Rand::seed(7);
    gm.initialize();
    gm.personManager.createActorPool();
    gm.personManager.createDirectorPool();
    gm.personManager.createWriterPool();
    for (const auto& [id, cash] : {std::pair{"Brg4gI", 3000.0}, {"uaU7gB", 1500.0}, {"QJbnzX", 800.0},
                                   {"TvqecO", 300.0}, {"SPEC", 200.0}, {"FEST", 200.0}, {"PLAYER", 100.0}}) {
        Studio studio;
        studio.setID(id);
        studio.setCash(cash);
        gm.studioManager.addStudio(studio);
    }
    gm.gameInfo.setStudio(gm.studioManager.getStudio("PLAYER"));
    gm.gameInfo.setWeek(48);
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
