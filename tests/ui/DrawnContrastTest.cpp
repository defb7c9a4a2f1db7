// In the high-contrast palette every text the screens draw reads at 4.5:1 against what it is actually
// drawn on: the nearest filled rectangle beneath it (a tag, a button, a card), else the window.
#include <gtest/gtest.h>

#include <QJSValue>
#include <QQuickItem>
#include <map>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "news/NewsItem.h"
#include "studios/Contrast.h"
#include "studios/Studio.h"
#include "ui/framework/ScriptPlayer.h"

namespace backlot {
namespace {

Color toColor(const QColor& c) { return Color{c.redF(), c.greenF(), c.blueF(), c.alphaF()}; }

// A rectangle's fill; one drawn with a gradient (the window's backdrop) counts as the window's colour,
// which both of its ends are close to.
QColor fillOf(QQuickItem* rectangle, const QColor& window) {
    const QJSValue gradient = rectangle->property("gradient").value<QJSValue>();
    if (gradient.isQObject() || gradient.isNumber()) return window;
    return rectangle->property("color").value<QColor>();
}

// The fill drawn beneath `text`'s middle: at each level up, the topmost filled rectangle among the
// children painted before the branch that holds the text, or the level's own fill.
QColor paperOf(QQuickItem* text, const QColor& window) {
    const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
    QQuickItem* branch = text;
    for (QQuickItem* level = text->parentItem(); level != nullptr; branch = level, level = level->parentItem()) {
        // Siblings paint by z, then in order: those beneath the branch that holds the text count.
        const QList<QQuickItem*> children = level->childItems();
        const qsizetype at = children.indexOf(branch);
        QColor found;
        qreal foundZ = 0;
        qsizetype foundIndex = -1;
        for (qsizetype i = 0; i < children.size(); ++i) {
            QQuickItem* child = children[i];
            if (child == branch) continue;
            const bool beneath = child->z() < branch->z() || (child->z() == branch->z() && i < at);
            if (!beneath || !child->isVisible() || child->opacity() < 0.5 || !child->inherits("QQuickRectangle")) continue;
            const QColor color = fillOf(child, window);
            if (color.alphaF() < 0.5) continue;
            if (!child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).contains(middle)) continue;
            // The topmost of them.
            if (foundIndex < 0 || child->z() > foundZ || (child->z() == foundZ && i > foundIndex)) {
                found = color;
                foundZ = child->z();
                foundIndex = i;
            }
        }
        if (found.isValid()) return found;
        if (level->inherits("QQuickRectangle") && level->opacity() >= 0.5) {
            const QColor color = fillOf(level, window);
            if (color.alphaF() >= 0.5) return color;
        }
    }
    return window;
}

void collectTexts(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() < 0.05) return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()) out.push_back(item);
    for (QQuickItem* child : item->childItems()) collectTexts(child, out);
}

class DrawnContrastTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showWindow());
        GameManager& gm = engine.gameManager;
        ASSERT_TRUE(test::foundGame(gm, "Ink", test::drawnLogo()));
        Studio& studio = *gm.gameInfo.studio;
        Movie& movie = test::stagedMovie(gm, studio, "Low Tide", MovieStage::Stage::Marketing, 2);
        values = {{"Movie", movie.movieID}, {"Studio", studio.studioID}, {"Marketing", movie.movieID}};
        engine.toggleHighContrast();
    }
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    std::map<std::string, std::string> values;
};

TEST_F(DrawnContrastTest, EveryDrawnTextReadsAtFourAndAHalfToOneInHighContrast) {
    // A week played, so that the news, the headlines and the week's list have items with their tags.
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    engine.screenManager.getScreen("Main Game");
    QMetaObject::invokeMethod(engine.screenManager.getScreen("Main Game"), "press", Q_ARG(QString, QStringLiteral("Single")));
    ASSERT_TRUE(idle());
    engine.popupManager.ClearPopupQueue();
    const QColor window = engine.theme.background();
    for (const QVariant& entry : engine.screenManager.screenList()) {
        const std::string name = entry.toMap().value(QStringLiteral("name")).toString().toStdString();
        if (name == "Initial") continue;  // it leaves at once
        const auto value = values.find(name);
        engine.screenManager.openScreen(name, value == values.end() ? std::string() : value->second);
        frames(2);
        engine.popupManager.ClearPopupQueue();
        frames(2);
        QQuickItem* view = ScriptPlayer::find(engine.window()->contentItem(), QString::fromStdString(name));
        if (view == nullptr) continue;
        std::vector<QQuickItem*> texts;
        collectTexts(view, texts);
        for (QQuickItem* text : texts) {
            const QColor ink = text->property("color").value<QColor>();
            const QColor paper = paperOf(text, window);
            const double ratio = Contrast::ratio(toColor(ink), toColor(paper));
            EXPECT_GE(ratio, 4.5) << name << ": \"" << text->property("text").toString().left(40).toStdString() << "\" ("
                                  << text->objectName().toStdString() << ") " << ink.name().toStdString() << " on "
                                  << paper.name().toStdString();
        }
    }
}

}  // namespace
}  // namespace backlot

