// The launch view: shown at once, the game root and the window only after the pause, the window's
// first views built while it waits.
#include <gtest/gtest.h>

#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QQuickItem>
#include <QWindow>

#include "UiTestSupport.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/ScriptPlayer.h"

namespace backlot {
namespace {

TEST(LoadingScreenTest, ShowsFirstThenStartsTheGameAndItsWindow) {
    test::UiFixture fixture;
    LoadingScreen launch(fixture.engine);
    QSignalSpy finished(&launch, &LoadingScreen::finished);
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

    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.front().front().toBool());
    EXPECT_TRUE(launch.isLoading());
    EXPECT_EQ(launch.window(), nullptr);
    ASSERT_NE(fixture.engine.window(), nullptr);
    EXPECT_EQ(fixture.engine.screenManager.getCurrentScreen(), "Initial");
    // The wait built the menu's and the main screen's views, though neither has opened yet; a screen
    // not picked for that waits for its first opening.
    const auto view = [&fixture](const char* screen) {
        QQuickItem* loader = ScriptPlayer::find(fixture.engine.window()->contentItem(), QString::fromLatin1(screen));
        return loader ? loader->property("item").value<QObject*>() : nullptr;
    };
    EXPECT_NE(view("Main Menu"), nullptr);
    EXPECT_NE(view("Main Game"), nullptr);
    EXPECT_EQ(view("News"), nullptr);
    ASSERT_TRUE(fixture.idle());
    EXPECT_EQ(fixture.engine.screenManager.getCurrentScreen(), "Main Menu");
    EXPECT_TRUE(test::takeWarnings().isEmpty());
}

}  // namespace
}  // namespace backlot
