// Every screen over a running game, driven by the keyboard alone: Tab reaches each enabled control,
// the key that operates it does, and a screen reader has a name and a role to announce for it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>
#include <set>

#include "UiTestSupport.h"
#include "studios/Studio.h"
#include "ui/framework/ScriptPlayer.h"

namespace backlot {
namespace {

void collectControls(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || !item->isEnabled()) return;
    if (item->activeFocusOnTab()) out.push_back(item);
    for (QQuickItem* child : item->childItems()) collectControls(child, out);
}

QString describe(QQuickItem* item) {
    return QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ') + item->objectName();
}

class KeyboardTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showWindow());
        GameManager& gm = engine.gameManager;
        ASSERT_TRUE(test::foundGame(gm, "Keys", test::drawnLogo()));
        Studio& studio = *gm.gameInfo.studio;
        Movie* movie = gm.movieManager.createMovie("Low Tide");
        movie->setStudioID(studio.studioID);
        movie->updateStage(MovieStage::Stage::Casting);
        movie->addRole(Cast::Role::Lead);
        studio.addMovie(movie->movieID);
        const std::string actor = gm.personManager.createRandom(Person::Type::Actor, 33)->personID;
        values = {{"Movie", movie->movieID}, {"Actor", actor}, {"Studio", studio.studioID},
                  {"Contract", actor + "|" + movie->movieID}};
    }
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    // Opens `name` with its record, past a first visit's help, and returns its enabled controls.
    std::vector<QQuickItem*> openControls(const std::string& name) {
        const auto value = values.find(name);
        engine.screenManager.openScreen(name, value == values.end() ? std::string() : value->second);
        frames(1);
        engine.popupManager.ClearPopupQueue();
        frames(1);
        std::vector<QQuickItem*> out;
        if (QQuickItem* view = ScriptPlayer::find(engine.window()->contentItem(), QString::fromStdString(name)))
            collectControls(view, out);
        return out;
    }
    std::vector<std::string> screens() const {
        std::vector<std::string> out;
        for (const QVariant& entry : engine.screenManager.screenList()) {
            const QString name = entry.toMap().value(QStringLiteral("name")).toString();
            if (name != QLatin1String("Initial")) out.push_back(name.toStdString());  // it leaves at once
        }
        return out;
    }
    // Presses the key that operates `control` while it has the focus; true when it reacted.
    bool operate(QQuickItem* control, const std::string& screen) {
        const auto spy = [control](const char* signal, const char* signature) {
            return control->metaObject()->indexOfSignal(signature) >= 0 ? std::make_unique<QSignalSpy>(control, signal) : nullptr;
        };
        const auto clicked = spy(SIGNAL(clicked()), "clicked()");
        const auto activated = spy(SIGNAL(activated()), "activated()");
        const bool slider = control->inherits("QQuickSlider");
        const bool field = control->inherits("QQuickTextInput");
        const bool combo = control->inherits("QQuickComboBox");
        const char* state = slider ? "value" : field ? "text" : "x";
        const QVariant before = control->property(state);
        control->forceActiveFocus(Qt::TabFocusReason);
        if (slider)
            QTest::keyClick(engine.window(), control->property("value") == control->property("to") ? Qt::Key_Left : Qt::Key_Right);
        else if (field) {
            // Over the whole text, as a player replaces a full field (a seed has all its digits).
            QTest::keyClick(engine.window(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(engine.window(), Qt::Key_7);
        }
        else
            QTest::keyClick(engine.window(), combo ? Qt::Key_Space : Qt::Key_Return);
        if (combo) {
            // Space opens the list of entries; it is closed again for the next control.
            QObject* list = control->property("popup").value<QObject*>();
            const bool open = list && list->property("visible").toBool();
            if (list) list->setProperty("visible", false);
            return open;
        }
        if ((clicked && clicked->count() > 0) || (activated && activated->count() > 0)) return true;
        if (engine.screenManager.getCurrentScreen() != screen || engine.popupManager.GetPopup() != nullptr) return true;
        return control->property(state) != before;
    }

    std::map<std::string, std::string> values;
};

TEST_F(KeyboardTest, EveryFocusableControlHasANameAndARole) {
    for (const std::string& name : screens()) {
        for (QQuickItem* control : openControls(name)) {
            QAccessibleInterface* about = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(about, nullptr) << name << ": " << describe(control).toStdString();
            EXPECT_FALSE(about->text(QAccessible::Name).trimmed().isEmpty()) << name << ": " << describe(control).toStdString();
            EXPECT_NE(about->role(), QAccessible::NoRole) << name << ": " << describe(control).toStdString();
        }
    }
}

TEST_F(KeyboardTest, TabReachesAndAKeyOperatesEveryEnabledControl) {
    for (const std::string& name : screens()) {
        const std::vector<QQuickItem*> controls = openControls(name);
        // Around the whole focus chain, twice as far as there are controls.
        std::set<QQuickItem*> reached;
        for (std::size_t i = 0; i < 2 * controls.size() + 4; ++i) {
            QTest::keyClick(engine.window(), Qt::Key_Tab);
            reached.insert(engine.window()->activeFocusItem());
        }
        for (QQuickItem* control : controls) {
            const bool inside = std::any_of(reached.begin(), reached.end(), [control](QQuickItem* focused) {
                for (QQuickItem* at = focused; at; at = at->parentItem())
                    if (at == control) return true;
                return false;
            });
            EXPECT_TRUE(inside) << name << ": Tab never reaches " << describe(control).toStdString();
        }
        // Each control in turn, on the screen as it opens: the keys that would reach it reach it.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const std::vector<QQuickItem*> now = i == 0 ? controls : openControls(name);
            if (i >= now.size()) break;
            QPointer<QQuickItem> control = now[i];
            const QString what = describe(control);
            EXPECT_TRUE(operate(control, name)) << name << ": no key operates " << what.toStdString();
            ASSERT_TRUE(idle()) << name << ": the job " << what.toStdString() << " started never ended";
            engine.popupManager.ClearPopupQueue();
        }
    }
}

TEST_F(KeyboardTest, EnterOnTheLeaveQuestionKeepsTheGameAndAClosedPopupGivesTheFocusBack) {
    openControls("Main Game");
    QQuickItem* root = engine.window()->contentItem();
    const auto focused = [this] {
        QQuickItem* item = engine.window()->activeFocusItem();
        return item ? item->objectName().toStdString() : std::string();
    };
    // The menu button asks before leaving; Enter there answers Cancel.
    QQuickItem* menu = ScriptPlayer::find(root, QStringLiteral("Main Game/MainMenu"));
    ASSERT_NE(menu, nullptr);
    menu->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(engine.window(), Qt::Key_Return);
    frames(2);
    ASSERT_NE(engine.popupManager.GetPopup(), nullptr);
    EXPECT_EQ(focused(), "CANCEL");
    QTest::keyClick(engine.window(), Qt::Key_Return);
    frames(2);
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    EXPECT_EQ(engine.window()->activeFocusItem(), menu);

    // Escape closes a popup, and the control that opened it has the focus again.
    for (const char* opener : {"Main Game/Multiple", "Main Game/MainMenu", "Main Game/QuickSave"}) {
        SCOPED_TRACE(opener);
        QQuickItem* control = ScriptPlayer::find(root, QString::fromLatin1(opener));
        ASSERT_NE(control, nullptr);
        control->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(engine.window(), Qt::Key_Return);
        frames(2);
        ASSERT_NE(engine.popupManager.GetPopup(), nullptr);
        QTest::keyClick(engine.window(), Qt::Key_Escape);
        frames(3);
        EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
        EXPECT_EQ(engine.window()->activeFocusItem(), control) << "focus is on " << focused();
    }
}

}  // namespace
}  // namespace backlot
