/*
 * Checks when a game counts as having unsaved changes, using a seeded world played for six weeks
 * in a scratch folder. Each test saves or loads through the save manager, changes something, and
 * asks unsavedChanges again. The last part of the load test calls SaveDigest directly on two
 * texts. Every test gets its own world and folder, and the folder is deleted afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../../bench/SeededWorld.h"
#include "../ScratchDir.h"
#include "actions/MainSimulation.h"
#include "actions/SaveGame.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "persistence/SaveDigest.h"

using namespace backlot;
namespace fs = std::filesystem;

namespace {

class SaveDigestTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = test::scratchDir("backlot-digest");
        gm = std::make_unique<GameManager>(prefs, data.string());
        gm->initialize();
        // Seeded before the world is populated, so that each run builds and plays the same game.
        Rand::seed(5);
        populateWorld(*gm, {{"RIVAL", 500}, {"PLAYER", 100}});
        gm->gameInfo.setSaveName("Digest");
        gm->gameInfo.setStartingCash(100);
        gm->gameInfo.autoplay = true;
        for (int week = 0; week < 6; ++week) MainSimulation::simulateWeek(*gm);
    }
    void TearDown() override { fs::remove_all(data); }

    SaveManager& sm() { return gm->saveManager; }
    Studio& player() { return *gm->studioManager.getStudio("PLAYER"); }

    fs::path data;
    // Declared before gm so that it outlives the manager built on it.
    MemoryPreferences prefs;
    std::unique_ptr<GameManager> gm;
};

}  // namespace

TEST_F(SaveDigestTest, AGameHasUnsavedChangesUntilSavedAndAgainAfterAnyChange) {
    EXPECT_TRUE(sm().unsavedChanges()) << "a game never saved";
    ASSERT_TRUE(sm().saveFile());
    EXPECT_FALSE(sm().unsavedChanges());

    // A purchase changes only the studio's cash; a week changes the calendar and the registries.
    player().setCash(player().cash - 21.5);
    EXPECT_TRUE(sm().unsavedChanges());
    ASSERT_TRUE(SaveGame::now(*gm, SaveGame::Kind::Auto));
    EXPECT_FALSE(sm().unsavedChanges()) << "an auto-save keeps the game too";
    MainSimulation::simulateWeek(*gm);
    EXPECT_TRUE(sm().unsavedChanges());
    gm->gameInfo.setStartingCash(101);
    ASSERT_TRUE(sm().saveFile());
    // The save holds 101, so going back to 100 differs from it even though 100 was the value
    // before.
    gm->gameInfo.setStartingCash(100);
    EXPECT_TRUE(sm().unsavedChanges()) << "the game state counts, not only the registries";
}

TEST_F(SaveDigestTest, ALoadedGameHasNoUnsavedChangesPlainOrCompressedAndTheTimeStampDoesNotCount) {
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        // Set before both calls, because a compressed save does not load with compression off.
        sm().useCompression = compressed;
        ASSERT_TRUE(sm().saveFile());
        ASSERT_TRUE(sm().loadSave("Digest")) << sm().errorStr;
        EXPECT_FALSE(sm().unsavedChanges());
        // Shows that the clean answer after loading is not permanent. The second round starts by
        // saving this later week.
        gm->gameInfo.setWeek(gm->gameInfo.week + 1);
        EXPECT_TRUE(sm().unsavedChanges());
    }
    // Two saves of one game a while apart differ only in their time stamp.
    const std::string text = sm().getSaveText();
    std::string restamped = text;
    const std::size_t name = restamped.find("\nDigest,");
    ASSERT_NE(name, std::string::npos);
    // The searched text, line feed and comma included, is 8 characters long, so the 9 lands at the
    // start of the time stamp and alters nothing else.
    restamped.insert(name + 8, "9");
    EXPECT_EQ(SaveDigest::of(restamped, gm->gameInfo), SaveDigest::of(text, gm->gameInfo));
}

TEST_F(SaveDigestTest, ANewGameBuiltOverASavedOneHasUnsavedChanges) {
    ASSERT_TRUE(sm().saveFile());
    // Clearing must also drop the match with the last save, or a game built next could pass as
    // already saved.
    sm().clear();
    EXPECT_TRUE(sm().unsavedChanges());
}
