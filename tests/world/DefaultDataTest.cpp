// The shipped default data: it loads, everything in it resolves, and it describes a world in motion
// at the first week of year 1.
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WorldCheck.h"
#include "WorldFixture.h"
#include "movies/MovieStage.h"
#include "studios/LogoContrast.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

using ::testing::IsEmpty;
using Stage = MovieStage::Stage;

// Each test gets a manager with the default texts put in place first, since loadDefaults reads
// them from there. The result is kept instead of asserted here, so every test begins by asserting
// it; only the first prints the loader's error.
class DefaultDataTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        gm->defaultManager.initializeDefaults();
        loaded = gm->saveManager.loadDefaults();
    }
    bool loaded = false;
};

TEST_F(DefaultDataTest, LoadsAndEveryIdentifierResolves) {
    ASSERT_TRUE(loaded) << gm->saveManager.errorStr;
    EXPECT_THAT(WorldCheck::unresolvedIds(*gm), IsEmpty());
    // This check leaves the rebuilt lists in place of the live ones. The two checks after it read
    // only grosses, cash and award records, so they are not affected.
    EXPECT_THAT(WorldCheck::derivedListsDiffer(*gm), IsEmpty());
    EXPECT_THAT(WorldCheck::moneyProblems(*gm), IsEmpty());
    EXPECT_THAT(WorldCheck::awardProblems(*gm), IsEmpty());
}

TEST_F(DefaultDataTest, RivalsStartAtOrAboveTheirCashFloorWithPrestigeBySize) {
    ASSERT_TRUE(loaded);
    const std::array<std::pair<const char*, double>, 17> floors = {{
        {"Brg4gI", 3000}, {"uaU7gB", 2000}, {"QJbnzX", 1500}, {"waFrwn", 1200}, {"uspMz8", 800}, {"zVmTTO", 600},
        {"bzIXNB", 600}, {"IEKfku", 550}, {"w0GSIz", 500}, {"TlmAcy", 350}, {"TvqecO", 300}, {"J3vw2u", 275},
        {"vwXSiZ", 250}, {"GlvnLd", 200}, {"sC5CWd", 275}, {"SPEC", 200}, {"FEST", 200},
    }};
    // The 17 ids are distinct and each is looked up below, so an equal count means the data holds
    // no other studio. The two pools, SPEC and FEST, count as studios here; there is no player's
    // studio yet.
    EXPECT_EQ(gm->studioManager.studios.size(), floors.size());
    std::set<std::string> names;
    for (const auto& [id, floor] : floors) {
        const Studio* studio = gm->studioManager.getStudio(id);
        ASSERT_NE(studio, nullptr) << id;
        EXPECT_GE(studio->cash, floor) << id;
        EXPECT_GE(studio->prestige, 2) << id;
        EXPECT_LE(studio->prestige, 10) << id;
        // insert reports false for a name already in the set, so the second owner of a name fails
        // and is printed.
        EXPECT_TRUE(names.insert(studio->getName(*gm)).second) << "two studios named " << studio->getName(*gm);
        EXPECT_NE(gm->studioLogoManager.getTemplate(studio->logo.logoTemplate), nullptr) << id;
    }
    // The biggest house is the most prestigious, the smallest rival among the least.
    EXPECT_EQ(gm->studioManager.getStudio("Brg4gI")->prestige, 10);
    EXPECT_EQ(gm->studioManager.getStudio("GlvnLd")->prestige, 2);
}

TEST_F(DefaultDataTest, EveryLogoTextStandsOutFromWhatItIsDrawnOn) {
    ASSERT_TRUE(loaded);
    gm->studioLogoManager.initialize();
    for (const auto& [id, studio] : gm->studioManager.studios)
        EXPECT_GE(LogoContrast::lowestTextContrast(gm->studioLogoManager, studio->logo), LogoContrast::MINIMUM)
            << studio->getName(*gm);
}

TEST_F(DefaultDataTest, RivalFilmsInEveryStageAndPoolsStocked) {
    ASSERT_TRUE(loaded);
    std::map<Stage, int> rivalStages;
    int specScripts = 0, festFilms = 0, countdowns = 0, done = 0, marketed = 0;
    for (const auto& [id, movie] : gm->movieManager.allMovies) {
        // Films are split by owner into scripts on sale, festival films and rival films. Each pool
        // branch ends in continue, as a pool script in casting or a festival film in marketing
        // would otherwise hide that no rival has a film in that stage.
        if (movie->studioID == StudioManager::SPEC_ID) {
            // Finished scripts on sale: written, waiting in casting.
            if (movie->stage == Stage::Casting && movie->writer && movie->writer->review >= 0) ++specScripts;
            continue;
        }
        if (movie->studioID == StudioManager::FEST_ID) {
            if (movie->stage == Stage::Marketing && movie->review >= 0) ++festFilms;
            continue;
        }
        ++rivalStages[movie->stage];
        if (movie->stage == Stage::Marketing && movie->weeksLeft > 0) ++countdowns;
        if (movie->stage == Stage::Done) {
            EXPECT_GE(movie->review, 0) << id;
            // The two counts are compared below as marketed * 2 > done, which means strictly more
            // than half without integer division: of 9 finished films 5 marketed pass (10 > 9) and
            // 4 fail (8 > 9). With no finished film it fails too.
            done += 1;
            marketed += !movie->marketing.empty();
            // Week 48 is the first week of year 1, where a new game starts, so a finished film has
            // to be released in week 47 or earlier.
            EXPECT_LT(movie->releaseWeek, 48) << id;
            // This must stop the test, not just record a failure, because the next line reads
            // through director.
            ASSERT_TRUE(movie->writer && movie->director) << id;
            EXPECT_GE(movie->director->review, 0) << id;
        }
    }
    // operator[] adds a zero for a stage no rival film is in, so a missing stage fails the
    // comparison like any other.
    for (Stage stage : {Stage::Script, Stage::Casting, Stage::Filming, Stage::Marketing, Stage::Release, Stage::Done})
        EXPECT_GT(rivalStages[stage], 0) << "no rival film in stage " << static_cast<int>(stage);
    EXPECT_GT(countdowns, 0);
    // Small films whose marketing share buys no campaign open without one; most finished films had some.
    EXPECT_GT(marketed * 2, done);
    EXPECT_GE(specScripts, 2);
    EXPECT_GE(festFilms, 2);
}

TEST_F(DefaultDataTest, FestivalResultsOfYearZeroAndOnlyNamedPeople) {
    ASSERT_TRUE(loaded);
    std::set<int> shows;
    int winners = 0;
    for (const auto& [id, award] : gm->awardManager.awardWinners) {
        EXPECT_EQ(award->year, 0) << id;
        shows.insert(award->awardShowID);
        winners += award->status == AwardInfo::Status::Winner;
    }
    // Comparing whole sets fails both when one of the two shows is missing and when an award of
    // any other show appears.
    EXPECT_EQ(shows, (std::set<int>{1, 2}));
    EXPECT_GT(winners, 0);
    // Every person in the data worked on a film; the pools are filled around them at a new game.
    for (const auto* map : {&gm->personManager.actors, &gm->personManager.directors, &gm->personManager.writers})
        for (const auto& [id, person] : *map) EXPECT_FALSE(person->movies.empty()) << id;
    for (const auto& [id, franchise] : gm->franchiseManager.franchises) EXPECT_FALSE(franchise->movies.empty()) << id;
}

}  // namespace
}  // namespace backlot::test
