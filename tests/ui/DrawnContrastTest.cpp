// Every text the screens draw reads against what it is actually drawn on (the nearest filled rectangle
// beneath it: a tag, a button, a card; else the window): at 4.5:1 in the high-contrast palette, and in
// the light and dark themes at 4.5:1 too, or 3:1 for large text (24 px, or 18.7 px bold) and for a
// symbol drawn as text (a star, an arrow).
#include <gtest/gtest.h>

#include <QFont>
#include <QJSValue>
#include <QQmlListReference>
#include <QQuickItem>
#include <algorithm>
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

// A rectangle's fill: its colour, or the stops of its gradient (a text on a gradient must read on
// every one of them). A preset gradient, the window's backdrop, counts as the window's colour.
std::vector<QColor> fillOf(QQuickItem* rectangle, const QColor& window) {
    const QJSValue gradient = rectangle->property("gradient").value<QJSValue>();
    if (gradient.isNumber()) return {window};
    if (gradient.isQObject()) {
        std::vector<QColor> stops;
        QQmlListReference list(gradient.toQObject(), "stops");
        for (qsizetype i = 0; i < list.count(); ++i) stops.push_back(list.at(i)->property("color").value<QColor>());
        if (!stops.empty()) return stops;
        return {window};
    }
    return {rectangle->property("color").value<QColor>()};
}
// How opaque a fill is: its most see-through colour's.
double alphaOf(const std::vector<QColor>& fill) {
    double alpha = 1;
    for (const QColor& c : fill) alpha = std::min(alpha, static_cast<double>(c.alphaF()));
    return alpha;
}

// The fill drawn beneath `text`'s middle: at each level up, the topmost filled rectangle among the
// children painted before the branch that holds the text, or the level's own fill.
std::vector<QColor> paperOf(QQuickItem* text, const QColor& window) {
    const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
    QQuickItem* branch = text;
    for (QQuickItem* level = text->parentItem(); level != nullptr; branch = level, level = level->parentItem()) {
        // Siblings paint by z, then in order: those beneath the branch that holds the text count.
        const QList<QQuickItem*> children = level->childItems();
        const qsizetype at = children.indexOf(branch);
        std::vector<QColor> found;
        qreal foundZ = 0;
        qsizetype foundIndex = -1;
        for (qsizetype i = 0; i < children.size(); ++i) {
            QQuickItem* child = children[i];
            if (child == branch) continue;
            const bool beneath = child->z() < branch->z() || (child->z() == branch->z() && i < at);
            if (!beneath || !child->isVisible() || child->opacity() < 0.5 || !child->inherits("QQuickRectangle")) continue;
            const std::vector<QColor> color = fillOf(child, window);
            if (alphaOf(color) < 0.5) continue;
            if (!child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).contains(middle)) continue;
            // The topmost of them.
            if (foundIndex < 0 || child->z() > foundZ || (child->z() == foundZ && i > foundIndex)) {
                found = color;
                foundZ = child->z();
                foundIndex = i;
            }
        }
        if (!found.empty()) return found;
        if (level->inherits("QQuickRectangle") && level->opacity() >= 0.5) {
            const std::vector<QColor> color = fillOf(level, window);
            if (alphaOf(color) >= 0.5) return color;
        }
    }
    return {window};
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
    }
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    std::map<std::string, std::string> values;
};

// The least contrast `text` needs: large text may read at 3:1 outside the high-contrast palette.
double needed(QQuickItem* text, bool highContrast) {
    const QString shown = text->property("text").toString();
    const bool symbol = std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetterOrNumber(); });
    if (symbol && !highContrast) return 3.0;
    const QFont font = text->property("font").value<QFont>();
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
    const bool large = size >= 24 || (font.bold() && size >= 18.66);
    return highContrast || !large ? 4.5 : 3.0;
}

TEST_F(DrawnContrastTest, EveryDrawnTextReadsInEveryLook) {
    // A week played, so that the news, the headlines and the week's list have items with their tags.
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    engine.screenManager.getScreen("Main Game");
    QMetaObject::invokeMethod(engine.screenManager.getScreen("Main Game"), "press", Q_ARG(QString, QStringLiteral("Single")));
    ASSERT_TRUE(idle());
    engine.popupManager.ClearPopupQueue();
    struct Look {
        const char* variant;
        bool highContrast;
    };
    for (const Look look : {Look{"Light", false}, Look{"Dark", false}, Look{"Light", true}}) {
        engine.theme.setVariant(QString::fromLatin1(look.variant));
        engine.theme.setHighContrast(look.highContrast);
        const std::string lookName = look.highContrast ? "high contrast" : look.variant;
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
                // Against the worst of what it is drawn on.
                double ratio = 21;
                QColor paper;
                for (const QColor& fill : paperOf(text, window)) {
                    const double r = Contrast::ratio(toColor(ink), toColor(fill));
                    if (r < ratio) {
                        ratio = r;
                        paper = fill;
                    }
                }
                EXPECT_GE(ratio, needed(text, look.highContrast))
                    << lookName << ", " << name << ": \"" << text->property("text").toString().left(40).toStdString() << "\" ("
                    << text->objectName().toStdString() << ") " << ink.name().toStdString() << " on " << paper.name().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace backlot

