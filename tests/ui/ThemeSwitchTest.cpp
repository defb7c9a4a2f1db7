// The stored light/dark choice and the main screen's task templates, the window's own state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Preferences.h"
#include "ui/framework/TaskManager.h"
#include "ui/framework/ThemeSwitch.h"

namespace backlot {
namespace {

TEST(ThemeSwitch, ShowingStoresLightWhenNoThemeIsKept) {
    MemoryPreferences prefs;
    std::vector<std::string> shown;
    // The callback records each theme as it is applied, which lets the last check see the order as
    // well as the final state.
    ThemeSwitch themes(prefs, [&](const std::string& t) { shown.push_back(t); });
    themes.showTheme();
    EXPECT_EQ(prefs.getString("Theme"), "Light");
    EXPECT_EQ(themes.theme(), "Light");
    themes.toggleTheme();
    EXPECT_EQ(prefs.getString("Theme"), "Dark");
    themes.toggleTheme();
    EXPECT_EQ(themes.theme(), "Light");
    // One entry from `showTheme` and one from each of the two toggles.
    EXPECT_EQ(shown, (std::vector<std::string>{"Light", "Dark", "Light"}));
}

TEST(ThemeSwitch, StoredThemeIsAppliedAndOddValuesToggleToDark) {
    MemoryPreferences prefs;
    prefs.setString("Theme", "Dark");
    // An empty callback: this test looks only at the stored and reported theme.
    ThemeSwitch themes(prefs, {});
    themes.showTheme();
    EXPECT_EQ(themes.theme(), "Dark");
    // Showing the default replaces the stored Dark; it does not just change what is on screen.
    themes.showDefaultTheme();
    EXPECT_EQ(prefs.getString("Theme"), "Light");

    prefs.setString("Theme", "Sepia");
    themes.toggleTheme();
    EXPECT_EQ(themes.theme(), "Dark");
}

TEST(TaskManager, TaskTemplatesAreRegisteredByName) {
    TaskManager tasks;
    tasks.initialize();
    Task* task = tasks.getTask("HireWriter");
    // ASSERT, as the lines below use the pointer.
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->name, "HireWriter");
    EXPECT_EQ(tasks.getTask("Nope"), nullptr);

    int pressed = 0;
    task->addCallback([&] { pressed += 1; });
    task->addCallback([&] { pressed += 10; });  // replaces, never stacks
    task->press();
    // 10 shows that only the second callback ran; had both run, it would be 11.
    EXPECT_EQ(pressed, 10);
    TaskManager::setLabel(*task, "Hire Writer: 1 Movie");
    // Looked up again by name, so the label must have changed on the manager's own task and not on
    // a copy.
    EXPECT_EQ(tasks.getTask("HireWriter")->label, "Hire Writer: 1 Movie");
}

}  // namespace
}  // namespace backlot
