// The launch view: shown at once, the game root and the window only after the pause.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "UiTestSupport.h"
#include "ui/framework/LoadingScreen.h"

namespace backlot {
namespace {

TEST(LoadingScreenTest, ShowsFirstThenStartsTheGameAndItsWindow) {
    test::UiFixture fixture;
    LoadingScreen launch(fixture.engine);
    QSignalSpy finished(&launch, &LoadingScreen::finished);
    QElapsedTimer clock;
    clock.start();
    launch.start();
    ASSERT_NE(launch.window(), nullptr);
    EXPECT_TRUE(launch.window()->isVisible());
    EXPECT_FALSE(launch.isLoading());
    EXPECT_EQ(fixture.engine.window(), nullptr);
    QCoreApplication::processEvents();
    if (QScreen* screen = launch.window()->screen()) {
        QDir().mkpath(BACKLOT_SCREENSHOTS);
        screen->grabWindow(launch.window()->winId()).save(QStringLiteral(BACKLOT_SCREENSHOTS "/launch.png"));
    }
    // Most of the pause passes with the views compiling: the game root and the window still wait. The
    // rule is about real time, so it is checked only while the pause really lasts (a sanitized build
    // can spend it all in one event).
    QTest::qWait(static_cast<int>(LoadingScreen::DELAY * 1000 / 2));
    if (clock.elapsed() < static_cast<qint64>(LoadingScreen::DELAY * 1000)) {
        EXPECT_FALSE(launch.isLoading());
        EXPECT_EQ(fixture.engine.window(), nullptr);
        EXPECT_NE(fixture.engine.screenManager.getCurrentScreen(), "Initial");
    }

    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.front().front().toBool());
    EXPECT_TRUE(launch.isLoading());
    EXPECT_EQ(launch.window(), nullptr);
    ASSERT_NE(fixture.engine.window(), nullptr);
    EXPECT_EQ(fixture.engine.screenManager.getCurrentScreen(), "Initial");
    ASSERT_TRUE(fixture.idle());
    EXPECT_EQ(fixture.engine.screenManager.getCurrentScreen(), "Main Menu");
    EXPECT_TRUE(test::takeWarnings().isEmpty());
}

}  // namespace
}  // namespace backlot
