/*
 * Founds new games over an empty data directory and checks both what stands in memory and what
 * reaches the disk. The tests go through FoundStudio, mostly by now, whose result also depends on
 * the first save succeeding, and once by apply on emptied default data. SaveGame::exists then
 * tells whether a name is taken, and WorldCheck whether the records of the new world fit together.
 * Random draws and the clock are state shared by the whole process, so a test that compares two
 * games has to set both.
 */
#include "actions/FoundStudio.h"
#include "core/Founding.h"

#include <chrono>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../persistence/FaultyFileSystem.h"
#include "WorldCheck.h"
#include "WorldFixture.h"
#include "actions/SaveGame.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "persistence/DataDirectoryLock.h"
#include "persistence/FileSystem.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

using ::testing::IsEmpty;

class NewGameTest : public WorldFixture {};

// An empty folder is enough to take a name; no save.vrel has to be in it. The lookup for Fo guards
// against matching by prefix, as SAVE_Foo_AutoSave also begins with SAVE_Fo.
TEST_F(NewGameTest, AnyOfTheThreeFoldersOfTheNameAsksToOverwrite) {
    EXPECT_FALSE(SaveGame::exists(*gm, "Foo"));
    std::filesystem::create_directories(data / "SAVE_Foo_AutoSave");
    EXPECT_TRUE(SaveGame::exists(*gm, "Foo"));
    EXPECT_FALSE(SaveGame::exists(*gm, "Fo"));
    std::filesystem::create_directories(data / "SAVE_Bar_QuickSave");
    EXPECT_TRUE(SaveGame::exists(*gm, "Bar"));
    std::filesystem::create_directories(data / "SAVE_Baz");
    EXPECT_TRUE(SaveGame::exists(*gm, "Baz"));
}

// A new game whose first save fails (a disk that fails, another process holding the data folder)
// leaves nothing behind that would keep the name from a second try.
TEST_F(NewGameTest, AFailedNewGameLeavesNoFolderToBlockItsName) {
    StudioLogo logo;
    logo.setName("Acme");
    test::FaultyFileSystem failing(test::FaultyFileSystem::Fault::Fail, 1);
    gm->fileManager.setFileSystem(failing);
    EXPECT_FALSE(FoundStudio::now(*gm, logo, 75, "Fresh"));
    EXPECT_FALSE(SaveGame::exists(*gm, "Fresh"));

    // With the real file system back, the lock taken next is the only obstacle left, so the second
    // failure has a cause of its own.
    gm->fileManager.setFileSystem(FileSystem::posix());
    DataDirectoryLock other(data.string());
    ASSERT_EQ(other.acquire(std::chrono::milliseconds(0)), DataDirectoryLock::State::Held);
    // A wait of zero makes the save give up at once on the held lock instead of waiting for it.
    gm->fileManager.setLockWait(std::chrono::milliseconds(0));
    EXPECT_FALSE(FoundStudio::now(*gm, logo, 75, "Fresh"));
    EXPECT_FALSE(SaveGame::exists(*gm, "Fresh"));
    // The lock has to go before the third try, which uses the same name and so shows that neither
    // failure left it blocked.
    other.release();

    ASSERT_TRUE(FoundStudio::now(*gm, logo, 75, "Fresh")) << gm->saveManager.saveError();
    EXPECT_TRUE(std::filesystem::exists(data / "SAVE_Fresh/save.vrel"));
    // A save that fails into a folder that was there keeps the folder and what is in it.
    test::FaultyFileSystem failingAgain(test::FaultyFileSystem::Fault::Fail, 1);
    gm->fileManager.setFileSystem(failingAgain);
    EXPECT_FALSE(gm->saveManager.saveFile());
    EXPECT_TRUE(std::filesystem::exists(data / "SAVE_Fresh/save.vrel"));
}

TEST_F(NewGameTest, BuildsTheWorldAndSavesItAtOnce) {
    // An older game of the same name: its auto-save stays on disk after an overwrite.
    std::filesystem::create_directories(data / "SAVE_Foo_AutoSave");
    Rand::seed(11);
    StudioLogo logo;
    logo.setName("Acme Co-op");
    const double cash = Founding::STARTING_CASH_OPTIONS[Founding::DEFAULT_CASH_INDEX];
    ASSERT_TRUE(FoundStudio::now(*gm, logo, cash, "Foo"));

    const GameInfo& info = gm->gameInfo;
    EXPECT_EQ(cash, 75);
    // Weeks are counted in years of 48, so 48 is the first week of year 1: 48 / 48 = 1, with no
    // weeks left over, and weeks within a year count from 1.
    EXPECT_EQ(info.week, 48);
    EXPECT_EQ(Helper::getYear(info.week), 1);
    EXPECT_EQ(Helper::getWeek(info.week), 1);
    EXPECT_EQ(info.saveName, "Foo");
    EXPECT_EQ(info.prestige, 0);
    EXPECT_EQ(info.startingCash, 75);
    ASSERT_NE(info.studio, nullptr);
    // Compares pointers: the player's studio must be the very object the registry holds under its
    // identifier, not an equal copy.
    EXPECT_EQ(gm->studioManager.getStudio(info.studio->studioID), info.studio);
    EXPECT_EQ(info.studio->cash, 75);
    EXPECT_EQ(info.studio->prestige, 1);
    EXPECT_EQ(info.studio->logo, logo);
    EXPECT_EQ(info.studio->studioID.size(), 6u);
    // The rivals and both pools come from the default data.
    for (const char* id : {"Brg4gI", "uaU7gB", "QJbnzX", "waFrwn", "uspMz8", "zVmTTO", "bzIXNB", "IEKfku", "w0GSIz",
                           "TlmAcy", "TvqecO", "J3vw2u", "vwXSiZ", "GlvnLd", "sC5CWd", "SPEC", "FEST"})
        EXPECT_NE(gm->studioManager.getStudio(id), nullptr) << id;
    EXPECT_EQ(gm->personManager.activeActors.size(), 1750u);
    EXPECT_EQ(gm->personManager.activeDirectors.size(), 350u);
    EXPECT_EQ(gm->personManager.activeWriters.size(), 350u);
    EXPECT_THAT(WorldCheck::unresolvedIds(*gm), IsEmpty());
    // Comes after the identifier check because it leaves the rebuilt lists in place of the ones
    // the founding made.
    EXPECT_THAT(WorldCheck::derivedListsDiffer(*gm), IsEmpty());
    // The byte copies of the default data are released once the game stands.
    EXPECT_TRUE(gm->defaultManager.defaultMoviesB.empty());

    EXPECT_TRUE(std::filesystem::exists(data / "SAVE_Foo" / "save.vrel"));
    EXPECT_TRUE(std::filesystem::is_directory(data / "SAVE_Foo_AutoSave"));
    // A second root over the same directory has only the disk to go by, so what it holds after
    // loading was really written.
    auto later = reopen();
    ASSERT_TRUE(later->saveManager.loadSave("Foo")) << later->saveManager.errorStr;
    EXPECT_EQ(later->gameInfo.week, 48);
    EXPECT_EQ(later->gameInfo.studio->logo.name, "Acme Co-op");
    EXPECT_EQ(later->movieManager.allMovies.size(), gm->movieManager.allMovies.size());
}

TEST_F(NewGameTest, WithoutDefaultPeopleOrFilmsThePoolsAreGeneratedWhole) {
    DefaultManager& defaults = gm->defaultManager;
    defaults.initializeDefaults();
    defaults.defaultMoviesB.clear();
    // Emptied only after initializeDefaults has filled them. Without people to start from, the
    // pools must still reach the sizes they have with the default data: 1750 actors, 350 directors
    // and 350 writers.
    defaults.defaultPeopleB.clear();
    defaults.defaultAwardsB.clear();
    defaults.defaultFranchisesB.clear();
    Rand::seed(2);
    StudioLogo logo;
    logo.setName("Bare");
    ASSERT_TRUE(FoundStudio::apply(*gm, logo, 5, "Bare"));
    EXPECT_EQ(gm->personManager.activeActors.size(), 1750u);
    EXPECT_EQ(gm->personManager.activeDirectors.size(), 350u);
    EXPECT_EQ(gm->personManager.activeWriters.size(), 350u);
    EXPECT_EQ(gm->gameInfo.studio->cash, 5);
    EXPECT_THAT(WorldCheck::unresolvedIds(*gm), IsEmpty());
}

TEST_F(NewGameTest, SameSeedSameNewGame) {
    // A fixed clock keeps the time of day from making the two sets of save lines differ.
    TimeManager::setFixedEpoch(1000);
    StudioLogo logo;
    logo.setName("Acme");
    Rand::seed(3);
    ASSERT_TRUE(FoundStudio::now(*gm, logo, 250, "A"));
    const auto first = gm->saveManager.getSaveLines();
    // The first founding has used up random numbers, so the seed is set again. Founding over the
    // same root also shows that nothing of the first game carries over into the second.
    Rand::seed(3);
    ASSERT_TRUE(FoundStudio::now(*gm, logo, 250, "A"));
    const auto second = gm->saveManager.getSaveLines();
    TimeManager::setFixedEpoch(std::nullopt);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace backlot::test
