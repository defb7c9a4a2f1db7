// The text checks of the screen tests, each shown on a small stage that has the fault and on one that
// does not.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "TextFaults.h"
#include "UiTestSupport.h"

namespace backlot {
namespace {

// gtest builds a new fixture for every test, so each one gets its own engine and window.
// `faultsOf` puts a stage into that window and searches under the stage alone, which keeps the
// screens beneath it out of the result.
class TextFaultsTest : public ::testing::Test, public test::WindowFixture {
protected:
    // An ASSERT inside `showWindow` returns from that function only; the wrapper passes the
    // failure on, so the test body does not run without a window.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showWindow()); }
    // `showWindow` empties the warning list before it loads, so this covers the window's load and
    // every stage of the test.
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    // The faults of a stage "Stage" of `body`, 300 x 300, above the window's screens.
    std::string faultsOf(const char* body) {
        QQmlComponent component(engine.qmlEngine());
        component.setData(QByteArray("import QtQuick\nRectangle { objectName: \"Stage\"; width: 300; height: 300; color: \"white\"\n") +
                              body + "\n}",
                          QUrl(QStringLiteral("qrc:/qml/Stage.qml")));
        // `reset` deletes the former stage, whose destructor takes it out of the window, so stages
        // do not pile up over several calls.
        stage.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(stage.get());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        // The text is not empty, so QML that fails to load cannot pass for a stage without faults.
        if (item == nullptr) return "no stage";
        // Sets the visual parent only; `stage` still owns the item.
        item->setParentItem(engine.window()->contentItem());
        item->setZ(100);
        // Rows and lists place their children when the window polishes them, so positions can be
        // measured only after frames have run.
        frames(2);
        return test::textFaults(item);
    }
    // Members of the derived class are destroyed before its bases, so the item goes before the
    // engine and window.
    std::unique_ptr<QObject> stage;
};

TEST_F(TextFaultsTest, EachFaultIsFoundAndItsFixPasses) {
    struct Case {
        const char* name;
        const char* faulty;
        const char* fixed;
        const char* found;  // a part of the fault's line
    };
    // The fill case in numbers: x 80 and width 40 end at 120, 20 past the card's 100; moved to x
    // 50 it ends at 90.
    const Case cases[] = {
        {"elided", R"(Text { width: 40; elide: Text.ElideRight; font.pixelSize: 16; text: "A long caption" })",
         R"(Text { width: 200; elide: Text.ElideRight; font.pixelSize: 16; text: "A long caption" })", "is cut short"},
        {"wider than its box", R"(Text { width: 40; font.pixelSize: 16; text: "A long caption" })",
         R"(Text { width: 40; wrapMode: Text.Wrap; font.pixelSize: 16; text: "A long caption" })", "past its box"},
        {"over another text",
         R"(Text { font.pixelSize: 16; text: "Week 1" } Text { x: 30; font.pixelSize: 16; text: "$24.50 M" })",
         R"(Row { spacing: 4; Text { font.pixelSize: 16; text: "Week 1" } Text { font.pixelSize: 16; text: "$24.50 M" } })",
         "overlaps"},
        {"past its badge",
         R"(Rectangle { objectName: "Badge"; width: 60; height: 30; color: "tan"; Text { anchors.centerIn: parent; font.pixelSize: 16; text: "Weeks 20-30" } })",
         R"(Rectangle { objectName: "Badge"; width: 120; height: 30; color: "tan"; Text { anchors.centerIn: parent; font.pixelSize: 16; text: "Weeks 20-30" } })",
         "spills"},
        {"cut by a fixed clip",
         R"(Item { width: 30; height: 30; clip: true; Text { font.pixelSize: 16; text: "Trailers" } })",
         R"(Item { width: 100; height: 30; clip: true; Text { font.pixelSize: 16; text: "Trailers" } })", "is clipped"},
        {"a fill past its card",
         R"(Rectangle { objectName: "Card"; width: 100; height: 60; color: "tan"; Rectangle { x: 80; width: 40; height: 20; color: "red" } })",
         R"(Rectangle { objectName: "Card"; width: 100; height: 60; color: "tan"; Rectangle { x: 50; width: 40; height: 20; color: "red" } })",
         "a fill"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(faultsOf(c.faulty).find(c.found), std::string::npos) << c.name << ": " << faultsOf(c.faulty);
        // Compared with "" and not just searched for `found`, so a fix may not bring in another
        // fault.
        EXPECT_EQ(faultsOf(c.fixed), "") << c.name;
    }
}

TEST_F(TextFaultsTest, ScrollingAndMarkedCopiesAreNoFault) {
    // A list scrolled across cuts its last text at its edge, and texts scrolled out of a view are out
    // of sight: neither is a fault.
    EXPECT_EQ(faultsOf(R"(ListView { width: 150; height: 30; clip: true; orientation: ListView.Horizontal; model: 5
                           delegate: Text { width: 70; font.pixelSize: 16; text: "Week " + index } })"),
              "");
    // The view shows y 0 to 40, so the text at 30 is cut by its lower edge. The one at 200 is too
    // narrow for its words, which would count if it were in sight.
    EXPECT_EQ(faultsOf(R"(Flickable { width: 200; height: 40; clip: true; contentHeight: 400
                           Text { y: 30; font.pixelSize: 16; text: "Half in sight" } Text { y: 200; width: 10; text: "Gone" } })"),
              "");
    // A copy drawn over its original on purpose says so; unmarked, it overlaps.
    const char* const copy = R"(Text { font.pixelSize: 16; text: "\u2605" }
                                Item { width: 8; height: 20; clip: true; Text { %1 font.pixelSize: 16; text: "\u2605" } })";
    EXPECT_EQ(faultsOf(QString::fromLatin1(copy).arg(QStringLiteral("readonly property bool overlay: true;")).toLatin1().constData()), "");
    EXPECT_NE(faultsOf(QString::fromLatin1(copy).arg(QString()).toLatin1().constData()), "");
}

}  // namespace
}  // namespace backlot
