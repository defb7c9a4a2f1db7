// Long seeded run of a new game with the rival rules playing every studio: after every year the world
// must still hold together. Twenty years (about 15 s in the normal build); a few under the sanitizers,
// where it runs many times slower. BACKLOT_SOAK_YEARS sets any other length.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../OutcomeHash.h"
#include "../TestWorld.h"
#include "WorldCheck.h"
#include "WorldFixture.h"
#include "actions/MainSimulation.h"
#include "actions/SimulationRun.h"
#include "core/Founding.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "simulation/LoadedCauses.h"

namespace backlot::test {
namespace {

using ::testing::IsEmpty;

int soakYears() {
    const char* years = std::getenv("BACKLOT_SOAK_YEARS");
    const int value = years != nullptr ? std::atoi(years) : 0;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int DEFAULT_YEARS = 4;
#else
    constexpr int DEFAULT_YEARS = 20;
#endif
    return value > 0 ? value : DEFAULT_YEARS;
}

// The auto-save of this run after its fourth year (every build soaks at least that long), pinned so that a
// faster walk, search, sort or save cannot change a result unnoticed. Only when a rule or the default data
// is changed on purpose: check that the new outcome is the intended one, then paste the value the failing
// check prints in place of this one, saying why in the commit.
constexpr int PINNED_YEAR = 4;
constexpr std::uint64_t PINNED_SAVE = 0xf66603769ba54fe3;

class SoakTest : public WorldFixture {
protected:
    void TearDown() override {
        TimeManager::setFixedEpoch(std::nullopt);
        WorldFixture::TearDown();
    }
};

TEST_F(SoakTest, YearsOfAutoplayKeepTheWorldSound) {
    TimeManager::setFixedEpoch(1700000000);
    gm->gameInfo.autoplay = true;
    Rand::seed(42);
    ASSERT_TRUE(test::foundGame(*gm, "Soak", test::namedLogo("Soak")));

    const int years = soakYears();
    for (int year = 1; year <= years; ++year) {
        SCOPED_TRACE("after year " + std::to_string(year));
        const SimulationRun::Recap recap = SimulationRun::simulate(*gm, 48);
        ASSERT_TRUE(recap.autoSaved);
        ASSERT_EQ(Helper::getYear(gm->gameInfo.week), year + 1);
        ASSERT_EQ(Helper::getWeek(gm->gameInfo.week), 1);

        EXPECT_THAT(WorldCheck::unresolvedIds(*gm), IsEmpty());
        EXPECT_THAT(WorldCheck::moneyProblems(*gm), IsEmpty());
        EXPECT_THAT(WorldCheck::awardProblems(*gm), IsEmpty());
        EXPECT_THAT(WorldCheck::causesProblems(*gm, Founding::START_WEEK), IsEmpty());
        EXPECT_EQ(gm->personManager.activeActors.size(), 1750u);
        EXPECT_EQ(gm->personManager.activeDirectors.size(), 350u);
        EXPECT_EQ(gm->personManager.activeWriters.size(), 350u);

        // The auto-save read back by another process writes exactly the same save again.
        const auto saved = gm->saveManager.getSaveLines();
        auto copy = reopen();
        ASSERT_TRUE(copy->saveManager.loadSave("Soak_AutoSave")) << copy->saveManager.errorStr;
        EXPECT_EQ(copy->saveManager.getSaveLines(), saved);
        EXPECT_THAT(WorldCheck::unresolvedIds(*copy), IsEmpty());
        // ... and explains every gross the game earned, the weeks before the load included, as it did.
        EXPECT_THAT(WorldCheck::causesProblems(*copy, Founding::START_WEEK), IsEmpty());
        EXPECT_EQ(copy->movieManager.marketWeeks, gm->movieManager.marketWeeks);
        for (const auto& [id, movie] : gm->movieManager.allMovies) {
            const Movie* loaded = copy->movieManager.getMovie(id);
            ASSERT_NE(loaded, nullptr) << id;
            EXPECT_EQ(loaded->grossFactors, movie->grossFactors) << id;
            EXPECT_EQ(LoadedCauses::of(copy->movieManager, *loaded), movie->grossCauses) << id;
        }

        if (year == PINNED_YEAR) {
            std::ifstream in(data / "SAVE_Soak_AutoSave" / "save.vrel", std::ios::binary);
            std::ostringstream body;
            body << in.rdbuf();
            EXPECT_EQ(outcomeHash(body.str()), PINNED_SAVE) << std::hex << "0x" << outcomeHash(body.str());
        }

        // Last, as it replaces the live derived lists by their rebuild.
        EXPECT_THAT(WorldCheck::derivedListsDiffer(*gm), IsEmpty());
        if (HasFailure()) break;
    }
}

// The studios' open movies are kept in step week by week (new scripts, purchases, films leaving theaters):
// after every week they equal their rebuild and follow the order of the studios' movie lists.
TEST_F(SoakTest, OpenMoviesMatchTheirRebuildAfterEveryWeek) {
    gm->gameInfo.autoplay = true;
    Rand::seed(7);
    ASSERT_TRUE(test::foundGame(*gm, "Weekly", test::namedLogo("Weekly")));
    for (int week = 1; week <= 2 * 48 && !HasFailure(); ++week) {
        SCOPED_TRACE("after week " + std::to_string(week));
        MainSimulation::simulateWeek(*gm);
        EXPECT_THAT(WorldCheck::derivedListsDiffer(*gm), IsEmpty());
    }
}

}  // namespace
}  // namespace backlot::test
