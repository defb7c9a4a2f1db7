/*
 * Runs a saved game forward as a separate process would and compares the auto-saves it leaves.
 * SetUp founds the game Foo once at week 48; each run then opens a new root, loads that plain
 * save, simulates some weeks and writes SAVE_Foo_AutoSave. The plain save stays as it was, so runs
 * within a test share one starting point and differ only by seed, length and autoplay.
 */
#include "actions/SimulationRun.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../TestWorld.h"
#include "WorldFixture.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

class SimulationRunTest : public WorldFixture {
protected:
    void SetUp() override {
        // The base goes first, as it creates the root that the founding needs; clock and seed are
        // set before founding so that the starting save is the same each time.
        WorldFixture::SetUp();
        TimeManager::setFixedEpoch(1700000000);
        Rand::seed(7);
        ASSERT_TRUE(test::foundGame(*gm, "Foo", test::namedLogo("Acme"), 250));
    }
    void TearDown() override {
        TimeManager::setFixedEpoch(std::nullopt);
        WorldFixture::TearDown();
    }
    // Read as raw bytes for an exact comparison. A file that cannot be opened gives an empty
    // string, so check first that the run succeeded.
    std::string autoSaveBody() const {
        std::ifstream in(data / "SAVE_Foo_AutoSave" / "save.vrel", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A fresh process: load the plain save, seed, simulate, auto-save.
    std::optional<SimulationRun::Recap> runFromDisk(std::uint64_t seed, int weeks, bool autoplay) {
        auto game = reopen();
        game->gameInfo.autoplay = autoplay;
        Rand::seed(seed);
        return SimulationRun::loadAndSimulate(*game, "Foo", weeks);
    }
};

TEST_F(SimulationRunTest, SameSeedSaveAndCommandGiveTheSameSaveBytes) {
    const auto first = runFromDisk(5, 30, true);
    ASSERT_TRUE(first && first->autoSaved);
    const std::string body = autoSaveBody();
    const auto second = runFromDisk(5, 30, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(autoSaveBody(), body);
    // The second run starts from week 48 again, not from the first run's auto-save, so it ends at
    // 78 and not at 108.
    EXPECT_EQ(second->week, 48 + 30);
    EXPECT_EQ(second->cash, first->cash);
    // Another seed takes the world elsewhere.
    ASSERT_TRUE(runFromDisk(6, 30, true));
    EXPECT_NE(autoSaveBody(), body);
}

TEST_F(SimulationRunTest, TheAutoSaveKeepsTheGamesOwnNameAndAMissingSaveFails) {
    const auto recap = runFromDisk(1, 2, false);
    ASSERT_TRUE(recap);
    auto later = reopen();
    ASSERT_TRUE(later->saveManager.loadSave("Foo_AutoSave")) << later->saveManager.errorStr;
    EXPECT_EQ(later->gameInfo.saveName, "Foo");
    EXPECT_EQ(later->gameInfo.week, 50);

    auto missing = reopen();
    EXPECT_FALSE(SimulationRun::loadAndSimulate(*missing, "Nope", 1));
    EXPECT_EQ(missing->saveManager.errorStr, "Missing file");
}

TEST_F(SimulationRunTest, AutoplayLetsTheRivalRulesRunThePlayersStudio) {
    auto playerMovies = [&] {
        auto game = reopen();
        EXPECT_TRUE(game->saveManager.loadSave("Foo_AutoSave"));
        return game->gameInfo.studio == nullptr ? std::size_t{0} : game->gameInfo.studio->movies.size();
    };
    ASSERT_TRUE(runFromDisk(2, 24, false));
    EXPECT_EQ(playerMovies(), 0u);
    // Same seed, length and starting save as the run before, which leaves autoplay as the only
    // cause of the new films.
    ASSERT_TRUE(runFromDisk(2, 24, true));
    EXPECT_GT(playerMovies(), 0u);
}

}  // namespace
}  // namespace backlot::test
