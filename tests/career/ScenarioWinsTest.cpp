// Every scenario can be won by playing it: a plan for the scripted player, on a seeded world, wins
// before the deadline through the game's own commands, in the same week on every run.
#include <string>

#include <gtest/gtest.h>

#include "../TestWorld.h"
#include "../world/WorldFixture.h"
#include "ScriptedStudio.h"
#include "career/Career.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

using Plan = ScriptedStudio::Plan;

class ScenarioWinsTest : public WorldFixture {
protected:
    void TearDown() override {
        TimeManager::setFixedEpoch(std::nullopt);
        WorldFixture::TearDown();
    }
};

struct Win {
    const char* scenario;
    Founding::Rules rules;
    std::uint64_t seed;
    Plan plan;
    // Weeks from the founding to the win, as this plan plays on this seed.
    int weeks;
};

// Cheap films by the dozen, each with one small campaign, pay for themselves and more.
constexpr Plan FLOOD{.films = 8, .writerCap = 1, .directorCap = 1, .actorCap = 1, .marketing = 3.3};
constexpr Plan BUSY{.films = 4, .writerCap = 2, .directorCap = 2, .actorCap = 2, .marketing = 10};

const Win WINS[] = {
    // Two tiny films at a time, the best people half a million to a million buys, no marketing: one of
    // them wins at the show of the small films in the second year.
    {"garage", Founding::Rules::Classic, 5,
     {.films = 2, .writerCap = 1, .directorCap = 1, .actorCap = 0.5, .marketing = 0}, 58},
    {"fallengiant", Founding::Rules::Classic, 3, FLOOD, 124},
    // Under Contest the share of the grosses repays the inherited debt.
    {"fallengiant", Founding::Rules::Contest, 2, FLOOD, 24},
    {"franchise", Founding::Rules::Classic, 1,
     {.films = 3, .writerCap = 2, .directorCap = 2, .actorCap = 2, .marketing = 10, .sequels = true}, 23},
    // The plan's films all take the scenario's genre.
    {"specialist", Founding::Rules::Classic, 1, BUSY, 18},
    // Settled at the line: four films at a time and one more for each 200 M of cash, 15 M of
    // campaigns each, out-gross the biggest rival over the ten years.
    {"rivalrace", Founding::Rules::Classic, 2,
     {.films = 4, .filmPer = 200, .writerCap = 3, .directorCap = 3, .actorCap = 3, .marketing = 15}, 480},
    // Two films at a time with the best people 10 M buys and 20 M of campaigns: the reviews and the
    // awards lift the studio to 5 stars in the eighth year.
    {"fivestars", Founding::Rules::Classic, 3,
     {.films = 2, .writerCap = 10, .directorCap = 10, .actorCap = 10, .marketing = 20}, 376},
};

TEST_F(ScenarioWinsTest, EachScenarioIsWonByAPlanPlayedThroughTheCommands) {
    for (const Win& win : WINS) {
        SCOPED_TRACE(testing::Message() << win.scenario << " " << Founding::rulesName(win.rules) << " seed " << win.seed);
        TimeManager::setFixedEpoch(1700000000);
        gm = std::make_unique<GameManager>(prefs, data.string());
        gm->start();
        gm->founding = Founding{.rules = win.rules, .worldSeed = win.seed, .scenario = win.scenario};
        Rand::seed(win.seed);
        ASSERT_TRUE(test::foundGame(*gm, "Foo", test::namedLogo("Acme")));
        ASSERT_TRUE(gm->career.scenario.has_value());
        Scenario::State& state = *gm->career.scenario;
        Plan plan = win.plan;
        if (state.id == Scenario::Id::GenreSpecialist) plan.genre = static_cast<MovieGenre::Genre>(std::stoi(state.subject));

        const std::int32_t deadline = Scenario::deadlineWeek(*gm, state);
        ScriptedStudio player(*gm, plan);
        player.playUntil(deadline - gm->gameInfo.week + 1, [&] { return state.status != Scenario::Status::Running; });
        EXPECT_EQ(state.status, Scenario::Status::Won) << Scenario::progressText(*gm, state);
        EXPECT_LE(state.endWeek, deadline);
        EXPECT_EQ(state.endWeek - state.startWeek, win.weeks);
        EXPECT_FALSE(gm->career.ended());
    }
}

}  // namespace
}  // namespace backlot::test
