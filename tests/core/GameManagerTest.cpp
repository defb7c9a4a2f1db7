/*
 * Checks the byte copies of the default data and the preference store on disk. The store tests
 * work on real files in a temporary folder: they write through one store, then open a second on
 * the same path to see what reached the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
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
    // The process ID keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("backlot-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = (dir / "preferences.txt").string();
    {
        FilePreferences prefs(file);
        prefs.setString("Theme", "Dark");
        prefs.setInt("MainGame", 1);
        // Written as a line, this would read back as key "bad" with the value "key=x", which is
        // why both names are looked up below.
        prefs.setString("bad=key", "x");
        // The line break would split the value over two lines of the file, so the whole entry is
        // refused.
        prefs.setString("Line", "two\nlines");
        EXPECT_TRUE(prefs.lastWriteOk());
    }
    FilePreferences reopened(file);
    EXPECT_EQ(reopened.getString("Theme"), "Dark");
    EXPECT_EQ(reopened.getString("MainGame"), "1");
    EXPECT_FALSE(reopened.hasKey("bad=key"));
    EXPECT_FALSE(reopened.hasKey("bad"));
    EXPECT_FALSE(reopened.hasKey("Line"));
    // No temporary file may stay behind next to the store after a write.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    std::filesystem::remove_all(dir);
}

// A preference file that is no store of ours is not read: too large, a FIFO (which would block the
// read forever), a folder. The store starts from the defaults, and the next change puts a real file
// in its place.
TEST(FilePreferences, AFileTooLargeOrNotRegularGivesTheDefaults) {
    const auto dir = std::filesystem::temp_directory_path() / ("backlot-badprefs-" + std::to_string(::getpid()));
    const auto file = (dir / "preferences.txt").string();
    const std::vector<std::pair<std::string, std::function<void()>>> files = {
        {"too large",
         [&] {
             std::ofstream out(file);
             out << "Theme=Dark\n" << std::string(Preferences::MAX_FILE_BYTES, '#') << '\n';
         }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directories(dir / "preferences.txt/Theme=Dark"); }},
    };
    for (const auto& [kind, make] : files) {
        SCOPED_TRACE(kind);
        // Each kind starts from an empty folder, because the one before leaves its own entry at
        // the same path.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        make();
        FilePreferences prefs(file);
        EXPECT_FALSE(prefs.hasKey("Theme"));
        EXPECT_FALSE(Preferences::usableFile(file));
        prefs.setString("Theme", "Light");
        if (kind != "a folder") {
            EXPECT_TRUE(prefs.lastWriteOk());
            EXPECT_EQ(FilePreferences(file).getString("Theme"), "Light");
        }
    }
    // The largest file read still is.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(file);
        const std::string line = "Theme=Dark\n";
        // The line, the filler and the final line break add up to MAX_FILE_BYTES exactly, so the
        // limit itself is still allowed.
        out << line << std::string(Preferences::MAX_FILE_BYTES - line.size() - 1, '#') << '\n';
    }
    EXPECT_EQ(FilePreferences(file).getString("Theme"), "Dark");
    // A missing file counts as usable, as a store's first start has none yet.
    EXPECT_TRUE(Preferences::usableFile((dir / "missing").string()));
    std::filesystem::remove_all(dir);
}
