// The window of a process whose data folder another one holds: the notice alone, and its OK quits.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>

#include "UiTestSupport.h"
#include "persistence/FileManager.h"
#include "ui/framework/DataFolderInUse.h"
#include "ui/framework/ScriptPlayer.h"

namespace backlot {
namespace {

TEST(DataFolderInUseTest, ShowsTheFolderOverNoScreenAndItsOkQuitsWithStatusOne) {
    test::UiFixture fixture;
    Engine& engine = fixture.engine;
    // The OK ends this loop alone: the program's own quits the application, which would leave every
    // later event loop of this process ending as soon as it starts.
    QEventLoop loop;
    ASSERT_TRUE(DataFolderInUse::show(engine, fixture.dir.path(), [&loop] { loop.exit(DataFolderInUse::EXIT_STATUS); }));
    fixture.frames(2);
    QQuickItem* root = engine.window()->contentItem();
    const QQuickItem* message = ScriptPlayer::find(root, QStringLiteral("Popup/Message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(),
              QString::fromUtf8(FileManager::IN_USE_MESSAGE.data(), FileManager::IN_USE_MESSAGE.size()) +
                  fixture.dir.path());
    EXPECT_EQ(ScriptPlayer::find(root, QStringLiteral("Main Menu")), nullptr);

    // The back key presses OK, as on every one-button popup.
    QTimer::singleShot(0, &engine, [&engine] { engine.pressBack(); });
    EXPECT_EQ(loop.exec(), DataFolderInUse::EXIT_STATUS);
    // The next event loop of the process runs until it is told to end.
    QEventLoop next;
    QTimer::singleShot(0, &next, [&next] { next.exit(7); });
    EXPECT_EQ(next.exec(), 7);
    EXPECT_TRUE(QDir(fixture.dir.path()).isEmpty());
    EXPECT_TRUE(test::takeWarnings().isEmpty());
}

}  // namespace
}  // namespace backlot
