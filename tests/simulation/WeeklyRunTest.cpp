#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ios>
#include <map>
#include <string>

#include "../../bench/SeededWorld.h"
#include "../OutcomeHash.h"
#include "actions/MainSimulation.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "simulation/GrossBreakdown.h"

using namespace backlot;
using Stage = MovieStage::Stage;

namespace {

// A seeded game of full talent pools, the player, the two pools and three rivals, left to the computer.
struct RunWorld {
    explicit RunWorld(std::uint64_t seed) : gm(prefs) {
        Rand::seed(seed);
        gm.initialize();
        populateWorld(gm, {{"Brg4gI", 3000}, {"uaU7gB", 800}, {"TvqecO", 150}, {"SPEC", 200}, {"FEST", 200},
                           {"PLAYER", 100}});
    }

    MemoryPreferences prefs;
    GameManager gm;
};

constexpr std::uint64_t PINNED_OUTCOME = 0x548a156151de7bfe;

// Everything the run must keep true after every week.
void checkInvariants(GameManager& gm, std::map<std::string, Stage>& lastStage) {
    for (const std::string& id : gm.movieManager.activeMovies) {
        const Movie* movie = gm.movieManager.getMovie(id);
        ASSERT_NE(movie, nullptr) << id;
        EXPECT_NE(movie->stage, Stage::Done) << id;
    }
    for (const auto& [id, studio] : gm.studioManager.studios) EXPECT_TRUE(std::isfinite(studio->cash)) << id;
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        EXPECT_NE(gm.studioManager.getStudio(movie->studioID), nullptr) << id;
        EXPECT_NE(gm.franchiseManager.getFranchise(movie->franchiseID), nullptr) << id;
        if (movie->writer) {
            EXPECT_NE(gm.personManager.getWriter(movie->writer->personID), nullptr) << id;
        }
        if (movie->director) {
            EXPECT_NE(gm.personManager.getDirector(movie->director->personID), nullptr) << id;
        }
        for (const Cast& slot : movie->cast) {
            if (slot.contract) {
                EXPECT_NE(gm.personManager.getActor(slot.contract->personID), nullptr) << id;
            }
        }
        // One stage at most per week, never backwards.
        const auto previous = lastStage.find(id);
        const int before = previous == lastStage.end() ? 0 : static_cast<int>(previous->second);
        const int now = static_cast<int>(movie->stage);
        EXPECT_GE(now, before) << id;
        EXPECT_LE(now, before + 1) << id;
        lastStage[id] = movie->stage;
        // Grosses: one per week in theaters, seven in all, each explained by its breakdown.
        if (movie->stage == Stage::Release) {
            EXPECT_EQ(static_cast<int>(movie->boxOffice.size()), gm.gameInfo.week - movie->releaseWeek) << id;
        }
        if (movie->stage == Stage::Done) {
            EXPECT_EQ(movie->boxOffice.size(), 7u) << id;
        }
        ASSERT_EQ(movie->grossBreakdown.size(), movie->boxOffice.size()) << id;
        for (std::size_t w = 0; w < movie->boxOffice.size(); ++w) {
            EXPECT_TRUE(std::isfinite(movie->boxOffice[w].amount)) << id;
            EXPECT_DOUBLE_EQ(movie->grossBreakdown[w].gross, movie->boxOffice[w].amount) << id;
        }
    }
}

// A fingerprint of the run's outcome: every studio's cash and every movie's stage, review, gross and the
// people it hired.
std::string fingerprint(GameManager& gm) {
    std::string text;
    for (const auto& [id, studio] : gm.studioManager.studios) text += id + ":" + std::to_string(studio->cash) + ";";
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        text += id + ":" + std::to_string(static_cast<int>(movie->stage)) + "," + std::to_string(movie->review) +
                "," + std::to_string(movie->totalBoxOffice());
        if (movie->writer) text += "," + movie->writer->personID;
        if (movie->director) text += "," + movie->director->personID;
        for (const Cast& slot : movie->cast)
            if (slot.contract) text += "," + slot.contract->personID;
        text += ";";
    }
    return text;
}


TEST(WeeklyRun, SeededRunKeepsItsInvariantsAndRepeatsExactly) {
    constexpr int WEEKS = 110;  // past a year turn and both festival sales
    RunWorld first(2026);
    std::map<std::string, Stage> stages;
    for (int i = 0; i < WEEKS; ++i) {
        MainSimulation::simulateWeek(first.gm);
        checkInvariants(first.gm, stages);
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(first.gm.gameInfo.week, 48 + WEEKS);
    int released = 0;
    for (const auto& [id, movie] : first.gm.movieManager.allMovies) released += movie->releaseWeek >= 0 ? 1 : 0;
    EXPECT_GT(released, 3);  // the rivals did make and release movies
    // The pools are full again after the year turn.
    EXPECT_EQ(first.gm.personManager.activeActors.size(), 1750u);
    EXPECT_EQ(first.gm.personManager.activeDirectors.size(), 350u);
    EXPECT_EQ(first.gm.personManager.activeWriters.size(), 350u);

    RunWorld second(2026);
    for (int i = 0; i < WEEKS; ++i) MainSimulation::simulateWeek(second.gm);
    EXPECT_EQ(fingerprint(first.gm), fingerprint(second.gm));

    // The outcome of this seed, pinned so that a faster walk, search or sort cannot change a result
    // unnoticed. Only when a rule is changed on purpose: check that the new outcome is the intended one,
    // then paste the value this line prints in place of the old one, saying why in the commit.
    EXPECT_EQ(test::outcomeHash(fingerprint(first.gm)), PINNED_OUTCOME) << std::hex << "0x" << test::outcomeHash(fingerprint(first.gm));
}

}  // namespace
