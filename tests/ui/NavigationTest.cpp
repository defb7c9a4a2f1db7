// Screen navigation and history, without rendering.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "core/Calendar.h"

namespace backlot {
namespace {

// A screen that counts its openings and may show its help once.
class ProbeScreen : public CustomBehaviour {
public:
    using CustomBehaviour::CustomBehaviour;
    // The help text is set before openHelpOnce, so a popup raised by that call has something to
    // show. The same key names the help and serves as the preference key, as the help test checks.
    // The count goes up last, after the base class has done its own opening work.
    void opened() override {
        if (!helpKey.empty()) {
            setHelp("<b>" + helpKey + "</b> help");
            openHelpOnce(helpKey);
        }
        CustomBehaviour::opened();
        ++openings;
    }
    // Empty unless a test sets it, so a plain opening raises no help popup over the screen. It has
    // to be set before the opening frame, because opened() reads it then.
    std::string helpKey;
    int openings = 0;
};

// Runs the engine past its start-up before the test body, so a test begins on the main menu with
// that one entry in the history. The counts expected below include it: opening one movie gives 2,
// not 1.
class NavigationTest : public ::testing::Test, public test::UiFixture {
protected:
    // The probe screens are registered before the engine starts. If idle() fails, the start-up has
    // not finished and the history counts in the tests would mean nothing, hence the assertion.
    void SetUp() override {
        for (const char* name : {"Main Game", "Movie", "Actor", "Studio"})
            screens[name] = &engine.screenManager.registerScreen<ProbeScreen>(name, QStringLiteral("none.qml"));
        engine.start();
        ASSERT_TRUE(idle());
    }
    // at() throws for a name outside the four registered in SetUp, where operator[] would insert a
    // null pointer that is then dereferenced.
    ProbeScreen& screen(const std::string& name) { return *screens.at(name); }
    ScreenManager& sm() { return engine.screenManager; }

    // Plain pointers to what registerScreen returned by reference; the map frees nothing.
    std::map<std::string, ProbeScreen*> screens;
};

// Needs a second fixture that has not run yet, because SetUp has already taken the member engine
// past its loading popup.
TEST_F(NavigationTest, StartUpShowsTheLoadingPopupThenTheMainMenu) {
    test::UiFixture fresh;
    fresh.engine.start();
    // The Initial screen is current before the first frame but is not recorded, so Back has
    // nothing to return to until the main menu opens.
    EXPECT_EQ(fresh.engine.screenManager.getCurrentScreen(), "Initial");
    EXPECT_EQ(fresh.engine.screenManager.getHistory().Count(), 0u);
    fresh.frames(1);  // the opening code runs at the end of the first frame
    Popup* loading = fresh.engine.popupManager.GetPopup();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->templateName(), "Loading");
    EXPECT_EQ(loading->title(), "Loading");
    EXPECT_EQ(loading->message(), "Please wait while the game is loaded");
    EXPECT_EQ(loading->buttonCount(), 0u);
    ASSERT_TRUE(fresh.idle());
    EXPECT_EQ(fresh.engine.popupManager.GetPopup(), nullptr);
    EXPECT_EQ(fresh.engine.screenManager.getCurrentScreen(), "Main Menu");
    ASSERT_EQ(fresh.engine.screenManager.getHistory().Count(), 1u);
    EXPECT_EQ(fresh.engine.screenManager.getHistory().Peek()->screen, "Main Menu");
    EXPECT_EQ(fresh.prefs.getString("Theme"), "Light");
}

// A second opening with the same screen and value returns false and records nothing. The counts
// include the main menu: 1 plus M1 is 2, the refused repeat leaves 2, and M2 makes 3.
TEST_F(NavigationTest, ReopeningTheSameScreenNeedsAnotherValue) {
    ASSERT_TRUE(sm().openScreen("Movie", "M1"));
    EXPECT_FALSE(sm().openScreen("Movie", "M1"));
    EXPECT_EQ(sm().getHistory().Count(), 2u);
    ASSERT_TRUE(sm().openScreen("Movie", "M2"));
    EXPECT_EQ(sm().getHistory().Count(), 3u);
    // The screen shows the new movie, not an emptied value.
    EXPECT_EQ(screen("Movie").getScreenValue(), "M2");
    EXPECT_FALSE(sm().openScreen("No Such Screen"));  // no such view: skipped
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");
}

// Opening has two halves. openScreen switches the screen and adds the spacer at once, while
// opened() waits for the end of the frame. That is why other tests run a frame before they look at
// a popup or anything else opened() produces.
TEST_F(NavigationTest, OpeningCodeRunsAtTheEndOfTheFrame) {
    EXPECT_FALSE(screen("Movie").spacerAdded());
    sm().openScreen("Movie", "M1");
    EXPECT_EQ(screen("Movie").openings, 0);
    EXPECT_TRUE(screen("Movie").spacerAdded());  // the list's end spacer, added on the first open
    frames(1);
    EXPECT_EQ(screen("Movie").openings, 1);
    frames(3);
    EXPECT_EQ(screen("Movie").openings, 1);
}

// With the main menu, 701 entries are pushed and 600 kept, so 101 fall out: the main menu and
// movies 0 to 99. The first Back drops movie 699 and shows 698.
TEST_F(NavigationTest, HistoryKeepsTheNewest600AndBackWalksThem) {
    for (int i = 0; i < 700; ++i) sm().openScreen("Movie", std::to_string(i));
    EXPECT_EQ(sm().getHistory().Count(), ScreenManager::HISTORY_SIZE);
    sm().back();
    EXPECT_EQ(sm().getCurrentValue(), "698");
    // From 698 it takes 598 steps to reach 100. The other 102 calls find a single entry left and
    // must neither remove it nor change the screen.
    for (int i = 0; i < 700; ++i) sm().back();
    // The oldest kept entry is Movie 100; Movie 0 to 99 and the main menu were dropped.
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");
    EXPECT_EQ(sm().getCurrentValue(), "100");
    EXPECT_EQ(sm().getHistory().Count(), 1u);
}

// A screen object is shared by all its history entries, so its value, tabs and scroll position
// have to move into the entry on leaving and out of it again on Back.
TEST_F(NavigationTest, BackRestoresScrollValueAndTabs) {
    sm().openScreen("Main Game");
    sm().openScreen("Movie", "M7");
    frames(1);
    // 0.25 has an exact binary form, so the equality checks on it below need no tolerance.
    screen("Movie").updateScrollPosition(0.25);
    screen("Movie").updateTab("Page", 3);
    sm().openScreen("Actor", "P1");
    // Leaving clears the closing screen's value and tabs once they are in the history.
    EXPECT_EQ(screen("Movie").getScreenValue(), "");
    EXPECT_TRUE(screen("Movie").getTabs().empty());
    frames(1);
    sm().back();
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");
    EXPECT_EQ(screen("Movie").getScreenValue(), "M7");
    EXPECT_EQ(screen("Movie").getTab("Page"), 3);
    // The stored position is back as soon as back() returns; the screen's own scroll position is
    // read after a frame has run.
    EXPECT_EQ(screen("Movie").storedScrollPosition(), 0.25);
    frames(1);
    EXPECT_EQ(screen("Movie").getScrollPosition(), 0.25);
    sm().back();
    EXPECT_EQ(sm().getCurrentScreen(), "Main Game");
    // Opening the main game emptied the history and recorded itself, so after two steps back it is
    // the one entry left and the main menu is not beneath it.
    EXPECT_EQ(sm().getHistory().Count(), 1u);
}

// back() with a name drops entries until it meets that screen and shows it with the value it had.
// The first call passes Studio S1 and Actor P1 and stops at Movie M1.
TEST_F(NavigationTest, BackToANamedScreenStopsAtTheMainGame) {
    sm().openScreen("Main Game");
    sm().openScreen("Movie", "M1");
    sm().openScreen("Actor", "P1");
    sm().openScreen("Studio", "S1");
    sm().back("Movie");
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");
    EXPECT_EQ(sm().getCurrentValue(), "M1");
    sm().openScreen("Actor", "P2");
    sm().openScreen("Studio", "S2");
    // The history holds no Awards entry, so the walk passes Studio, Actor and Movie and ends on
    // the main game instead of emptying the history.
    sm().back("Awards");
    EXPECT_EQ(sm().getCurrentScreen(), "Main Game");
}

// The main game clears the history and then records itself, which leaves 1. Initial clears it and
// stays unrecorded, which leaves 0, and back() on an empty history does nothing.
TEST_F(NavigationTest, MainMenuMainGameAndInitialEmptyTheHistory) {
    sm().openScreen("Movie", "M1");
    sm().openScreen("Actor", "P1");
    sm().openScreen("Main Game");
    EXPECT_EQ(sm().getHistory().Count(), 1u);
    sm().openScreen("Movie", "M1");
    sm().openScreen("Initial");
    EXPECT_EQ(sm().getHistory().Count(), 0u);
    sm().back();  // nothing to go back to
    EXPECT_EQ(sm().getCurrentScreen(), "Initial");
}

// On the main game Back does not leave at once but raises a question. Both answers are tried:
// CANCEL through a second Back, LEAVE through the button itself.
TEST_F(NavigationTest, BackOnTheMainGameAsksBeforeLeaving) {
    sm().openScreen("Main Game");
    sm().back();
    Popup* warn = engine.popupManager.GetPopup();
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->templateName(), "Warning");
    EXPECT_EQ(warn->title(), "Warn");
    EXPECT_EQ(warn->message(),
              "Are you sure you want to go back to the main menu? Any unsaved progress will be lost");
    EXPECT_EQ(warn->labels(), QStringList({"CANCEL", "LEAVE"}));
    sm().back();  // presses CANCEL
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
    EXPECT_EQ(sm().getCurrentScreen(), "Main Game");
    sm().back();
    // Buttons count from 0 in the order of the labels, so 1 is LEAVE.
    engine.popupManager.GetPopup()->press(1);  // LEAVE
    EXPECT_EQ(sm().getCurrentScreen(), "Main Menu");
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
    // The main menu starts the history afresh, so the main game just left cannot be reached by
    // Back.
    EXPECT_EQ(sm().getHistory().Count(), 1u);
}

// Back stands in for the first button when a popup has one or two. With none or with three it does
// nothing, and in neither case does it reach the screen underneath, so a loading popup cannot be
// dismissed this way.
TEST_F(NavigationTest, BackWithAPopupPressesItsFirstButtonOnlyForOneOrTwoButtons) {
    sm().openScreen("Movie", "M1");
    int cancelled = 0;
    int overwritten = 0;
    PopupManager& popups = engine.popupManager;
    // The callbacks follow the labels: the first belongs to CANCEL, the second to OVERWRITE. Two
    // counters show that one press ran exactly one of them.
    popups.ShowPopup("Warning", "Warn", "Overwrite?", {"CANCEL", "OVERWRITE"}, [&] {
        ++cancelled;
        popups.ClearPopupQueue();
    }, [&] { ++overwritten; });
    engine.pressBack();
    frames(1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(overwritten, 0);
    EXPECT_EQ(popups.GetPopup(), nullptr);
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");

    // The two sizes just outside the range that reacts: no buttons and three. The queue is cleared
    // at the end of each round so that the second popup does not wait behind the first.
    for (const std::vector<std::string>& labels : {std::vector<std::string>{}, {"A", "B", "C"}}) {
        popups.ShowPopup("Loading", "Loading", "Please wait", labels);
        engine.pressBack();
        frames(1);
        EXPECT_NE(popups.GetPopup(), nullptr) << labels.size() << " buttons";
        EXPECT_EQ(sm().getCurrentScreen(), "Movie");
        popups.ClearPopupQueue();
    }
}

// The engine asks backBlocked before it acts on the key. The callback reads busy by reference, so
// changing the flag is enough to let the next press through.
TEST_F(NavigationTest, TheBackKeyIsIgnoredWhileTheSaveManagerIsBusy) {
    sm().openScreen("Movie", "M1");
    bool busy = true;
    engine.backBlocked = [&busy] { return busy; };
    engine.pressBack();
    frames(1);
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");
    busy = false;
    engine.pressBack();
    frames(1);
    EXPECT_EQ(sm().getCurrentScreen(), "Main Menu");
}

// openHelpOnce raises the popup on the first opening and leaves a preference under the help key; a
// later opening finds it and stays quiet. The header's help button shows the text regardless.
TEST_F(NavigationTest, HelpIsShownByItselfOnlyTheFirstTime) {
    screen("Movie").helpKey = "Movie";
    sm().openScreen("Movie", "M1");
    frames(1);
    Popup* help = engine.popupManager.GetPopup();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->templateName(), "Help");
    EXPECT_EQ(help->message(), "<b>Movie</b> help");
    EXPECT_EQ(help->labels(), QStringList({"OK"}));
    help->press(0);
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
    EXPECT_TRUE(prefs.hasKey("Movie"));

    // Another movie is needed here: the same value would be refused, opened() would not run again,
    // and the check for no popup would pass without testing anything.
    sm().openScreen("Movie", "M2");
    frames(1);
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
    screen("Movie").pressHelp();  // still available from the header
    ASSERT_NE(engine.popupManager.GetPopup(), nullptr);
    // Opening any screen closes the popups.
    sm().openScreen("Actor", "P1");
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
}

// Without a callback the header's back button walks the history. A callback replaces that step, so
// the screen stays on Movie. The home button goes to the main game even while the callback is set.
TEST_F(NavigationTest, HeaderButtons) {
    sm().openScreen("Movie", "M1");
    sm().openScreen("Actor", "P1");
    frames(1);
    screen("Actor").pressBack();
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");
    int custom = 0;
    screen("Movie").setBackCallback([&custom] { ++custom; });
    screen("Movie").pressBack();
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(sm().getCurrentScreen(), "Movie");
    screen("Movie").pressHome();
    EXPECT_EQ(sm().getCurrentScreen(), "Main Game");
}

// A year has 48 weeks and the count wraps at its end. Winter starts in week 1, so week 9 gives 48
// - 9 + 1 = 40; Spring starts in week 9, so week 14 gives 48 - 14 + 9 = 43.
TEST_F(NavigationTest, UpcomingDates) {
    struct Case {
        const char* holiday;
        int week;
        std::int32_t weeks;
    };
    // Both sides of every stretch boundary. Every date reads 0 in each week the box office pays it,
    // its last week included, and afterwards counts to its next first week.
    const Case cases[] = {
        {"Winter", 1, 0},           {"Winter", 5, 0},          {"Winter", 8, 0},          {"Winter", 9, 40},
        {"Winter", 48, 1},          {"President'sDay", 6, 1},  {"President'sDay", 7, 0},  {"President'sDay", 8, 47},
        {"Spring", 8, 1},           {"Spring", 9, 0},          {"Spring", 13, 0},         {"Spring", 14, 43},
        {"Easter", 13, 1},          {"Easter", 14, 0},         {"MemorialDay", 20, 0},    {"MemorialDay", 21, 47},
        {"Summer", 19, 1},          {"Summer", 29, 0},         {"Summer", 30, 0},         {"Summer", 31, 37},
        {"IndependenceDay", 25, 0}, {"LaborDay", 32, 1},       {"LaborDay", 33, 0},       {"Halloween", 36, 1},
        {"Halloween", 37, 0},       {"Halloween", 40, 0},      {"Halloween", 41, 44},     {"Fall", 38, 1},
        {"Fall", 46, 0},            {"Fall", 47, 40},          {"Thanksgiving", 42, 1},   {"Thanksgiving", 44, 0},
        {"Thanksgiving", 45, 46},   {"Christmas", 46, 1},      {"Christmas", 47, 0},      {"Christmas", 48, 0},
        {"Christmas", 1, 46},       {"Birthday", 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomBehaviour::weeksUntilFrom(c.holiday, c.week), c.weeks) << c.holiday << " in week " << c.week;

    EXPECT_EQ(CustomBehaviour::getWeekString(0), "This week");
    EXPECT_EQ(CustomBehaviour::getWeekString(1), "Next week");
    EXPECT_EQ(CustomBehaviour::getWeekString(7), "In 7 week");
    EXPECT_EQ(CustomBehaviour::getWeekString(-1), "");

    // Week 10 of year 3 (absolute week 3 * 48 + 9): Spring is on, Winter and Easter are next.
    engine.gameManager.gameInfo.setWeek(3 * 48 + 9);
    ProbeScreen& movie = screen("Movie");
    // Absolute weeks count from 0 within the year: 3 * 48 + 9 = 153 leaves 9 over, which is week
    // 10 and falls in Spring's stretch of weeks 9 to 13.
    EXPECT_EQ(movie.getWeeksUntil("Spring"), 0);
    movie.updateWeeksUntil();
    const auto& rows = movie.getWeeksUntilRows();
    ASSERT_EQ(rows.size(), Calendar::DATES.size());
    EXPECT_EQ(rows.front().holiday, "Spring");
    // The rows are ordered by how soon they come. Equal counts may stand next to each other, since
    // is_sorted objects only to a later row that is strictly smaller.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.weeksUntil < b.weeksUntil;
    }));
}

// With room for 3, pushing 1 to 5 drops 1 and 2, and the pops give 5, 4 and 3. An empty stack
// answers Pop with nullopt and Peek with a null pointer, so callers must check before they
// dereference.
TEST(DropOutStackTest, DropsTheOldestBeyondItsSize) {
    DropOutStack<int> stack(3);
    EXPECT_EQ(stack.Pop(), std::nullopt);
    EXPECT_EQ(stack.Peek(), nullptr);
    for (int i = 1; i <= 5; ++i) stack.Push(i);
    EXPECT_EQ(stack.Count(), 3u);
    // Peek leaves the value in place: the Pop that follows returns the same 5.
    EXPECT_EQ(*stack.Peek(), 5);
    EXPECT_EQ(stack.Pop(), 5);
    EXPECT_EQ(stack.Pop(), 4);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Pop(), std::nullopt);
}

}  // namespace
}  // namespace backlot
