/*
 * Tests what counts as needing the player and when a run over several weeks stops for it. The
 * needs are a set of text keys for film tasks, calendar events and low cash, and a run is expected
 * to stop at a key that was not there when it began. A key must therefore stay the same for as
 * long as its matter lasts and differ for a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../../bench/SeededWorld.h"
#include "actions/SimulateUntilNeeded.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;
using Needs = std::set<std::string>;

namespace {

class SimulateUntilNeededTest : public ::testing::Test {
protected:
    void SetUp() override {
        gm = std::make_unique<GameManager>(prefs, std::string());
        gm->initialize();
        // Seeded before the world is filled, so that the draws made for it repeat from run to run.
        Rand::seed(9);
        populateWorld(*gm, {{"RIVAL", 500}, {"PLAYER", 100}});
    }
    // The absolute week of week `w` of year `y`.
    static std::int32_t weekOf(int y, int w) { return Founding::START_WEEK + (y - 1) * 48 + (w - 1); }
    Studio& player() { return *gm->studioManager.getStudio("PLAYER"); }
    Movie& film(const std::string& name, MovieStage::Stage stage) {
        Movie* movie = gm->movieManager.createMovie(name);
        movie->setStudioID("PLAYER");
        movie->updateStage(stage);
        player().addMovie(movie->movieID);
        return *movie;
    }

    // Members are destroyed in reverse order, so the preferences declared here outlive the game
    // manager built with them.
    MemoryPreferences prefs;
    std::unique_ptr<GameManager> gm;
};

}  // namespace

TEST_F(SimulateUntilNeededTest, NeedsNameEachFilmTaskTheCalendarAndLowCash) {
    // Years have 48 weeks and both counts start at 1, so this is START_WEEK + 48 + 19.
    gm->gameInfo.setWeek(weekOf(2, 20));  // no show or auction
    EXPECT_EQ(SimulateUntilNeeded::needs(*gm), Needs{});

    const std::string script = film("A", MovieStage::Stage::Script).movieID;
    const std::string noDirector = film("B", MovieStage::Stage::Casting).movieID;
    Movie& uncast = film("C", MovieStage::Stage::Casting);
    uncast.director = Contract("D1", 1, 0);
    uncast.addRole(Cast::Role::Lead);
    // This film has its director and no role was added, so there is no slot to fill and no key is
    // expected for it; the film above has an open lead and asks for a cast.
    Movie& cast = film("D", MovieStage::Stage::Casting);
    cast.director = Contract("D2", 1, 0);
    const std::string marketing = film("E", MovieStage::Stage::Marketing).movieID;
    film("F", MovieStage::Stage::Filming);
    EXPECT_EQ(SimulateUntilNeeded::needs(*gm),
              (Needs{"hire:writer:" + script, "hire:director:" + noDirector, "hire:cast:" + uncast.movieID,
                     "release:" + marketing}));

    player().setCash(SimulateUntilNeeded::LOW_CASH - 0.01);
    EXPECT_TRUE(SimulateUntilNeeded::needs(*gm).contains("cash"));

    // The calendar: a festival week has its auction and winners, a winter week one show's list.
    const struct {
        int week;
        std::set<std::string> calendar;
    } weeks[] = {
        {17, {"auction:2:Y2", "award:2:1:Y2"}},
        {18, {"auction:2:Y2", "award:2:1:Y2"}},  // the same auction: no second stop
        {35, {"auction:1:Y2", "award:1:1:Y2"}},
        {8, {"award:3:0:Y2"}},
        {13, {"award:0:1:Y2"}},
        {14, {}},
    };
    player().setCash(100);
    for (const auto& [week, calendar] : weeks) {
        SCOPED_TRACE(week);
        gm->gameInfo.setWeek(weekOf(2, week));
        Needs found;
        // The film tasks set up above still stand in each of these weeks, so only the calendar
        // keys are compared.
        for (const std::string& need : SimulateUntilNeeded::needs(*gm))
            if (need.starts_with("auction:") || need.starts_with("award:")) found.insert(need);
        EXPECT_EQ(found, calendar);
    }
}

TEST_F(SimulateUntilNeededTest, StopsAtTheAuctionAndNotForWhatWasAlreadyWaiting) {
    // With autoplay on, the rivals' rules could start scripts for the player too and add tasks
    // that this test did not set up.
    gm->gameInfo.autoplay = false;
    film("Waiting", MovieStage::Stage::Script);  // a writer was already wanted before the first week
    gm->gameInfo.setWeek(weekOf(2, 14));
    const SimulateUntilNeeded::Result result = SimulateUntilNeeded::run(*gm);
    EXPECT_EQ(result.reason, SimulateUntilNeeded::Reason::Auction);
    // Weeks 14 to 17 make three steps; the missing writer was a need from the start and does not
    // end the run at once.
    EXPECT_EQ(result.weeks, 3);
    EXPECT_EQ(Helper::getWeek(gm->gameInfo.week), 17);
    EXPECT_EQ(SimulateUntilNeeded::describe(result), "Stopped: a festival auction is on");

    // Over the auction's second week, the winter shows are the next stop.
    gm->gameInfo.setWeek(weekOf(2, 36));
    // The auction of week 35 still stands in week 36, so it is no new need. The run crosses the
    // year's end to week 8, which makes 12 + 8 = 20 weeks.
    const SimulateUntilNeeded::Result winter = SimulateUntilNeeded::run(*gm);
    EXPECT_EQ(winter.reason, SimulateUntilNeeded::Reason::AwardShow);
    EXPECT_EQ(Helper::getWeek(gm->gameInfo.week), 8);
    EXPECT_LE(winter.weeks, SimulateUntilNeeded::MAX_WEEKS);
}
