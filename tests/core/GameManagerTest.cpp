/*
 * Covers the theme setting, the task templates, the copies of the default data and the preferences
 * file. The game manager tests keep their preferences in memory; the file test writes to a
 * temporary directory named after the process and removes it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/GameManager.h"
#include "core/Preferences.h"

using namespace backlot;

TEST(GameManager, StartStoresLightWhenNoThemeIsKept) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    std::vector<std::string> shown;
    // Attached before start, so the theme applied at startup is recorded as the first entry.
    gm.themeListener = [&](const std::string& t) { shown.push_back(t); };
    gm.start();
    EXPECT_EQ(prefs.getString("Theme"), "Light");
    EXPECT_EQ(gm.theme(), "Light");
    gm.toggleTheme();
    EXPECT_EQ(prefs.getString("Theme"), "Dark");
    gm.toggleTheme();
    EXPECT_EQ(gm.theme(), "Light");
    EXPECT_EQ(shown, (std::vector<std::string>{"Light", "Dark", "Light"}));
}

TEST(GameManager, StoredThemeIsAppliedAndOddValuesToggleToDark) {
    MemoryPreferences prefs;
    prefs.setString("Theme", "Dark");
    GameManager gm(prefs);
    gm.start();
    EXPECT_EQ(gm.theme(), "Dark");
    gm.showDefaultTheme();
    EXPECT_EQ(prefs.getString("Theme"), "Light");

    // Written straight to the preferences, so the toggle meets a value that is neither of the two
    // themes.
    prefs.setString("Theme", "Sepia");
    gm.toggleTheme();
    EXPECT_EQ(gm.theme(), "Dark");
}

TEST(GameManager, TaskTemplatesAreRegisteredByName) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    gm.start();
    Task* task = gm.taskManager.getTask("HireWriter");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->name, "HireWriter");
    EXPECT_EQ(gm.taskManager.getTask("Nope"), nullptr);

    int pressed = 0;
    task->addCallback([&] { pressed += 1; });
    task->addCallback([&] { pressed += 10; });  // replaces, never stacks
    task->press();
    // The first callback alone would give 1 and both together 11, so 10 proves that only the later
    // one ran.
    EXPECT_EQ(pressed, 10);
    TaskManager::setLabel(*task, "Hire Writer: 1 Movie");
    // Fetched again by name to show that the label changed on the task the manager holds.
    EXPECT_EQ(gm.taskManager.getTask("HireWriter")->label, "Hire Writer: 1 Movie");
}

TEST(DefaultManager, ByteCopiesExistOnlyBetweenInitializeAndClear) {
    DefaultManager defaults;
    defaults.defaultStudios = "studio line\n";
    defaults.initializeDefaults();
    // The B text is filled from the source text, and clearing empties only that copy.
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
        // This object is gone before the file is opened again, so the values checked later must
        // come from disk.
        FilePreferences prefs(file);
        prefs.setString("Theme", "Dark");
        prefs.setInt("MainGame", 1);
        // An equals sign in a key and a line break in a value are both refused, and a refusal does
        // not count as a failed write.
        prefs.setString("bad=key", "x");
        prefs.setString("Line", "two\nlines");
        EXPECT_TRUE(prefs.lastWriteOk());
    }
    FilePreferences reopened(file);
    EXPECT_EQ(reopened.getString("Theme"), "Dark");
    EXPECT_EQ(reopened.getString("MainGame"), "1");
    EXPECT_FALSE(reopened.hasKey("bad=key"));
    // A stored "bad=key" line split at its first equals sign would come back under this key.
    EXPECT_FALSE(reopened.hasKey("bad"));
    EXPECT_FALSE(reopened.hasKey("Line"));
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    std::filesystem::remove_all(dir);
}
