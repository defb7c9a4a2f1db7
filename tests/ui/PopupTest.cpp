// The popup queue and its buttons, the shared widgets, themes and the frame loop, without rendering.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "UiTestSupport.h"
#include "ui/cards/Pagination.h"
#include "ui/framework/SettingsPreferences.h"

namespace backlot {
namespace {

// Drives the engine's popup queue, theme switch, confetti timer, deferred callbacks, pager and
// settings store directly and checks the state they leave. The fixture tests share the engine and
// prefs that UiFixture sets up, and move time on with frames(n), which by the figures in the timed
// tests is 16 ms a frame. Callbacks mostly write to local counters or strings, so a test can tell
// how often and in which order they ran. The PreferencesTest cases use no fixture: they open a
// store on a file in a temporary directory, and the last one builds engines over it in turn to
// imitate restarts.
class PopupTest : public ::testing::Test, public test::UiFixture {
protected:
    // Bound to the engine's own manager; engine comes from a base class, so it already exists when
    // this member is initialised.
    PopupManager& popups = engine.popupManager;
};

TEST_F(PopupTest, UnknownTemplateShowsNothing) {
    EXPECT_FALSE(popups.ShowPopup("Toast", "Hi", "there", {"OK"}));
    EXPECT_EQ(popups.GetPopup(), nullptr);
    // Walks the manager's own table, so a template added there is covered without a change here.
    for (const PopupManager::Template& t : PopupManager::templates()) {
        EXPECT_TRUE(popups.ShowPopup(t.name, "T", "M")) << t.name;
        EXPECT_EQ(popups.GetPopup()->templateName(), t.name);
        // Without this the first popup would stay at the front and the next round would read its
        // template name.
        popups.ClearPopupQueue();
    }
}

TEST_F(PopupTest, ButtonsGetTheCallbacksInOrder) {
    std::string pressed;
    // The second callback reads the text when it is pressed, so its popup must still be the
    // visible one at that moment.
    popups.ShowPopup("Save", "Save Game", "Name your save", {"CANCEL", "SAVE"}, [&] { pressed += "cancel;"; },
                     [&] { pressed += "save:" + popups.GetPopup()->inputText().toStdString() + ";"; });
    Popup* prompt = popups.GetPopup();
    prompt->setInputText("Foo");
    // Pressed against label order to show that the index picks the callback: 1 adds "save:Foo;",
    // then 0 adds "cancel;".
    prompt->press(1);
    prompt->press(0);
    prompt->press(2);  // no such button
    EXPECT_EQ(pressed, "save:Foo;cancel;");
    EXPECT_EQ(popups.GetPopup(), prompt);  // neither callback closed it
}

TEST_F(PopupTest, OneLabelWithOnlyACancelCallbackRunsIt) {
    int cancelled = 0;
    popups.ShowPopup("Error", "Error", "It failed", {"OK"}, [&] { ++cancelled; });
    ASSERT_EQ(popups.GetPopup()->buttonCount(), 1u);
    popups.GetPopup()->press(0);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(PopupTest, OnlyAnAcceptCallbackGoesToTheFirstButton) {
    int accepted = 0;
    // The empty braces leave the cancel callback unset. With two labels the accept callback
    // belongs to index 1; here it moves to index 0, the only button.
    popups.ShowPopup("Success", "Saved", "Done", {"OK"}, {}, [&] { ++accepted; });
    popups.GetPopup()->press(0);
    EXPECT_EQ(accepted, 1);
}

TEST_F(PopupTest, QueueShowsOneAtATime) {
    popups.ShowPopup("Success", "First", "");
    popups.ShowPopup("Error", "Second", "", {"OK"});  // a button without a callback closes its popup
    popups.ShowPopup("Loading", "Third", "");
    ASSERT_EQ(popups.GetPopup()->title(), "First");
    // The count includes the popup on show: one visible and two waiting make 3.
    EXPECT_EQ(popups.queued(), 3u);
    popups.ClosePopup();
    ASSERT_EQ(popups.GetPopup()->title(), "Second");
    popups.GetPopup()->press(0);
    ASSERT_EQ(popups.GetPopup()->title(), "Third");
    // A waiting popup without buttons stays until the queue is cleared.
    engine.pressBack();
    // Gives the back press a frame to take effect, so the check below cannot pass merely because
    // it came too early.
    frames(1);
    ASSERT_NE(popups.GetPopup(), nullptr);
    popups.ClearPopupQueue();
    EXPECT_EQ(popups.GetPopup(), nullptr);
    popups.ClosePopup();  // nothing visible: nothing happens
    popups.ClearPopupQueue();
    EXPECT_EQ(popups.queued(), 0u);
}

TEST_F(PopupTest, ExtraControlsKeepWhatTheCallerSets) {
    popups.ShowPopup("Multiple Simulation", "Simulate", "", {"CANCEL", "SIMULATE"}, {}, {}, "image://art/x.svg");
    Popup* popup = popups.GetPopup();
    EXPECT_EQ(popup->image(), "image://art/x.svg");
    // Lies outside the range 1 to 12, so a handler that never ran cannot look like a valid result.
    double seen = -1;
    popup->onSliderChanged = [&](double v) {
        seen = v;
        popup->setSliderLabel(QString::number(v) + " weeks");
    };
    // The range has to be set before the value: 20 is then cut to 12, and the handler receives 12,
    // not 20, and builds the label "12 weeks" from it.
    popup->setSliderRange(1, 12);
    popup->setSliderValue(20);  // clamped to the range
    EXPECT_EQ(popup->sliderValue(), 12);
    EXPECT_EQ(seen, 12);
    EXPECT_EQ(popup->sliderLabel(), "12 weeks");
    popup->setStatus("Loading movies");
    EXPECT_EQ(popup->status(), "Loading movies");
}

TEST_F(PopupTest, ThemeStartsLightAndTogglesBack) {
    engine.start();
    EXPECT_EQ(engine.theme.variant(), "Light");
    engine.themes.toggleTheme();
    EXPECT_EQ(engine.theme.variant(), "Dark");
    EXPECT_EQ(prefs.getString("Theme"), "Dark");
    // Compared with a freshly built Theme, so the toggle has to change the colours and not just
    // the variant's name.
    EXPECT_NE(engine.theme.background(), Theme().background());
    engine.themes.toggleTheme();
    EXPECT_EQ(engine.theme.variant(), "Light");
    EXPECT_EQ(prefs.getString("Theme"), "Light");
}

TEST_F(PopupTest, ConfettiStopsAfterTenSecondsOfFrames) {
    Confetti& confetti = engine.confetti;
    EXPECT_FALSE(confetti.emitting());
    confetti.play();
    EXPECT_TRUE(confetti.emitting());
    // Stops 0.4 s short of the limit; the 26 frames further down add 0.416 s and just pass it.
    frames(600);  // 9.6 s
    EXPECT_TRUE(confetti.emitting());
    frames(26);  // 10.016 s
    EXPECT_FALSE(confetti.emitting());
    // Played again so that stop() meets a running burst and not one that ran out by itself; it
    // must also put the timer back to 0.
    confetti.play();
    confetti.stop();
    EXPECT_FALSE(confetti.emitting());
    EXPECT_EQ(confetti.timer(), 0);
}

TEST_F(PopupTest, DeferredCallbacksRunOnceAtTheirFrame) {
    int endOfFrame = 0;
    int timed = 0;
    // The inner callback must wait for a later frame: the count goes 1, then 11. Were it run in
    // the same pass, the first check would already see 11.
    engine.waitFrame([&] {
        ++endOfFrame;
        engine.waitFrame([&] { endOfFrame += 10; });  // queued from inside: the next frame
    });
    engine.wait(0.1, [&] { ++timed; });
    frames(1);
    EXPECT_EQ(endOfFrame, 1);
    frames(1);
    EXPECT_EQ(endOfFrame, 11);
    frames(4);  // 0.096 s
    EXPECT_EQ(timed, 0);
    // The seventh frame brings the time to 0.112 s, the first one past the 0.1 s delay.
    frames(1);
    EXPECT_EQ(timed, 1);
    // Ten more frames show that neither kind of callback repeats.
    frames(10);
    EXPECT_EQ(timed, 1);
    EXPECT_EQ(endOfFrame, 11);
}

TEST_F(PopupTest, PaginationIgnoresADisabledButton) {
    Pagination pager;
    int previous = 0;
    int next = 0;
    pager.addPreviousCallback([&] { ++previous; });
    pager.addNextCallback([&] { ++next; });
    pager.togglePrevious(false);
    pager.previous();
    pager.next();
    EXPECT_EQ(previous, 0);
    EXPECT_EQ(next, 1);
    // The count goes from 1 to 11; if the old handler were still attached as well, it would reach
    // 12.
    pager.addNextCallback([&] { next += 10; });  // replaces the handler
    pager.next();
    EXPECT_EQ(next, 11);
}

// A preferences.ini that is too large or a FIFO is neither read nor written: the window starts on the
// defaults at once, and keeps its changes for the session.
TEST(PreferencesTest, AnUnusableSettingsFileGivesTheDefaultsAndIsLeftAlone) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "too large");
        // Made anew each round, so the FIFO never meets the file left by the round before.
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.ini");
        if (fifo) {
            // A plain blocking open of a FIFO for reading waits until a writer appears, so a store
            // that opened it would hang the test here.
            ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        } else {
            // Local to this branch on purpose: leaving it closes and flushes the file, so the size
            // taken below is the full one.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // A valid entry at the head of the file, so a store that read even the first part
            // would report the key. These 21 bytes also push the size past the limit once the
            // filler is added.
            file.write("[General]\nTheme=Dark\n");
            file.write(QByteArray(static_cast<qsizetype>(Preferences::MAX_FILE_BYTES), ';'));
        }
        const qint64 size = QFileInfo(path).size();
        SettingsPreferences prefs(path);
        EXPECT_FALSE(prefs.kept());
        EXPECT_FALSE(prefs.hasKey("Theme"));
        prefs.setString("Theme", "Light");
        EXPECT_EQ(prefs.getString("Theme"), "Light");
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
}

TEST(PreferencesTest, SettingsSurviveARestartAndTextSizeIsRemembered) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.ini");
    {
        // The engine is declared after the store and so destroyed before it, and both are gone
        // when the same file is opened again below.
        SettingsPreferences prefs(path);
        EXPECT_FALSE(prefs.hasKey("Theme"));
        Engine engine(prefs, dir.path());
        registerScreens(engine.screenManager);
        engine.start();
        engine.themes.toggleTheme();
        engine.cycleTextScale();
        EXPECT_EQ(engine.textScale(), Engine::TEXT_SCALES[1]);
    }
    SettingsPreferences again(path);
    EXPECT_EQ(again.getString("Theme"), "Dark");
    Engine engine(again, dir.path());
    registerScreens(engine.screenManager);
    // The text size is back as soon as the engine is built, while the theme is checked only after
    // start().
    EXPECT_EQ(engine.textScale(), Engine::TEXT_SCALES[1]);
    engine.start();
    EXPECT_EQ(engine.theme.variant(), "Dark");
    again.setString("TextScale", "7");  // not one of the sizes: ignored at the next start
    Engine third(again, dir.path());
    EXPECT_EQ(third.textScale(), 1.0);
}

}  // namespace
}  // namespace backlot
