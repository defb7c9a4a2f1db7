// Closing the window over a running game: asked only when something would be lost, and each answer
// does what it says.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "ui/framework/CloseGuard.h"
#include "ui/screens/MainGameScreen.h"

namespace backlot {
namespace {

// Checks when closing the window must ask first, and what each answer does to the game and its
// save. The fixture founds a game called Shut, opens the main screen and swaps the guard's quit
// callback for a counter, so a test sees a request to quit as a number instead of losing its
// process. Tests change the cash in memory only, ask the guard whether the close may go ahead,
// then compare the popup, the counter and the cash read back from disk.
class CloseGuardTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        prefs.setString("MainGame", "true");
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Shut"));
        open<MainGameScreen>("Main Game");
        engine.popupManager.ClearPopupQueue();
        guard().quit = [this] { ++quits; };
    }
    CloseGuard& guard() { return engine.closeGuard; }
    Studio& studio() { return *engine.gameManager.gameInfo.studio; }
    // The cash of the plain save on disk.
    double savedCash() {
        // A second manager over the same preferences and folder reads the save afresh, so the
        // result cannot come from the running game's memory. A save that fails to load gives -1,
        // which no test here expects.
        GameManager probe(prefs, dir.path().toStdString());
        probe.initialize();
        return probe.saveManager.loadSave("Shut") ? probe.gameInfo.studio->cash : -1;
    }

    int quits = 0;
};

TEST_F(CloseGuardTest, NothingToLoseClosesAtOnceOnTheMenuToo) {
    EXPECT_TRUE(guard().allowClose()) << "the new game was saved when it was founded";
    EXPECT_EQ(popup(), nullptr);
    // The cash now differs from the save, so only being on the menu can explain the silent close
    // below.
    studio().setCash(10);
    engine.screenManager.openScreen(ScreenManager::MAIN_MENU);
    frames(1);
    EXPECT_TRUE(guard().allowClose()) << "leaving for the menu already warned about the loss";
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(CloseGuardTest, UnsavedChangesAskAndEachAnswerDoesWhatItSays) {
    studio().setCash(53.5);  // a campaign bought since the save
    // From the main game and from a screen opened from it.
    for (const char* screen : {"Main Game", "Studio Stats"}) {
        SCOPED_TRACE(screen);
        engine.screenManager.openScreen(screen);
        frames(1);
        engine.popupManager.ClearPopupQueue();
        EXPECT_FALSE(guard().allowClose());
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popupTitle(), CloseGuard::TITLE);
        EXPECT_EQ(popup()->labels(), (QStringList{"CANCEL", "QUIT WITHOUT SAVING", "SAVE AND QUIT"}));
        EXPECT_EQ(popup()->focusButton(), 2) << "Enter keeps the progress";
        // Cancelling must leave the guard ready to ask again: the second pass and the close after
        // the loop both rely on it.
        ASSERT_TRUE(pressPopup("CANCEL"));
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(engine.screenManager.getCurrentScreen(), screen);
    }
    EXPECT_EQ(quits, 0);

    ASSERT_FALSE(guard().allowClose());
    ASSERT_TRUE(pressPopup("QUIT WITHOUT SAVING"));
    EXPECT_EQ(quits, 1);
    // 75 is the cash written at founding; the 53.5 existed only in memory and was dropped.
    EXPECT_EQ(savedCash(), 75);
    EXPECT_TRUE(guard().allowClose()) << "once leaving, the window's own close goes ahead";
}

TEST_F(CloseGuardTest, SaveAndQuitWritesTheGameBeforeClosing) {
    studio().setCash(53.5);
    ASSERT_FALSE(guard().allowClose());
    ASSERT_TRUE(pressPopup("SAVE AND QUIT"));
    // The save runs as a job behind this popup, so the counter may rise only once waitJobs has
    // returned.
    EXPECT_EQ(popupTemplate(), "Loading");
    EXPECT_EQ(quits, 0) << "not before the save is written";
    ASSERT_TRUE(waitJobs());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(savedCash(), 53.5);
}

TEST_F(CloseGuardTest, ACloseDuringAWeekWaitsForItsAutoSaveAndThenNeedsNoQuestion) {
    screen<MainGameScreen>("Main Game").press("Single");
    // Without this check the week might already be over, and the refusal below would prove nothing
    // about a close in mid-job.
    ASSERT_TRUE(engine.gameManager.threadManager.running());
    EXPECT_FALSE(guard().allowClose());
    ASSERT_TRUE(waitJobs());
    frames(2);
    EXPECT_EQ(quits, 1) << "the week's auto-save left nothing to lose";
}

}  // namespace
}  // namespace backlot
