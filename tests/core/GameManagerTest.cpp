#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/GameManager.h"
#include "core/Preferences.h"

using namespace backlot;

TEST(DefaultManager, ByteCopiesExistOnlyBetweenInitializeAndClear) {
    DefaultManager defaults;
    defaults.defaultStudios = "studio line\n";
    defaults.initializeDefaults();
    EXPECT_EQ(defaults.defaultStudiosB, "studio line\n");
    defaults.clearDefaults();
    EXPECT_TRUE(defaults.defaultStudiosB.empty());
    EXPECT_EQ(defaults.defaultStudios, "studio line\n");
}

TEST(FilePreferences, ValuesSurviveAReopenAndBadKeysAreRefused) {
    const auto dir = std::filesystem::temp_directory_path() / ("backlot-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = (dir / "preferences.txt").string();
    {
        FilePreferences prefs(file);
        prefs.setString("Theme", "Dark");
        prefs.setInt("MainGame", 1);
        prefs.setString("bad=key", "x");
        prefs.setString("Line", "two\nlines");
        EXPECT_TRUE(prefs.lastWriteOk());
    }
    FilePreferences reopened(file);
    EXPECT_EQ(reopened.getString("Theme"), "Dark");
    EXPECT_EQ(reopened.getString("MainGame"), "1");
    EXPECT_FALSE(reopened.hasKey("bad=key"));
    EXPECT_FALSE(reopened.hasKey("bad"));
    EXPECT_FALSE(reopened.hasKey("Line"));
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    std::filesystem::remove_all(dir);
}
