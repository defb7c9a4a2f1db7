// Every view loaded offscreen with the software renderer: no QML warning allowed, one screenshot per
// screen, popup template and theme under build/screenshots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <map>

#include "TextFaults.h"
#include "UiTestSupport.h"
#include "actions/FoundStudio.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "simulation/GrossAttribution.h"
#include "studios/Studio.h"
#include "ui/cards/Pagination.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/screens/NewGameScreen.h"

namespace backlot {
namespace {

class SmokeTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override { showWindow(); }
    // Comparing with an empty list, rather than testing a flag, puts the text of the warnings into
    // the failure message.
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    QQuickItem* item(const QString& path) { return ScriptPlayer::find(engine.window()->contentItem(), path); }
    // `settle` frames first let the show transitions finish.
    void shot(const QString& name, int settle = 20) { WindowFixture::shot(name, settle); }
    // The text faults of `view` at each window's height of its scrolling column, top to bottom, each
    // once; with a `file`, a screenshot of every further height, numbered. Back at the top after.
    std::string scrolledFaults(QQuickItem* view, const QString& file) {
        QQuickItem* scroll = ScriptPlayer::find(view, QStringLiteral("ScrollView"));
        QStringList seen;
        std::string out;
        const auto look = [&] {
            for (const QString& fault : QString::fromStdString(test::textFaults(view)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                // Where it is drawn changes with the scroll; what is at fault does not.
                const QString what = fault.section(QLatin1Char('('), 0, 0);
                if (seen.contains(what)) continue;
                seen.push_back(what);
                out += fault.toStdString() + "\n";
            }
        };
        look();
        if (scroll == nullptr) return out;
        const double step = scroll->height() * 0.6;
        for (int page = 1; page < 40; ++page) {
            const double range = scroll->property("contentHeight").toDouble() - scroll->height();
            if (range <= (page - 1) * step) break;
            scroll->setProperty("contentY", std::min(range, page * step));
            frames(2);
            if (!file.isEmpty()) shot(file + QStringLiteral("_%1").arg(page), 1);
            look();
        }
        scroll->setProperty("contentY", 0);
        frames(1);
        return out;
    }
    // A screen "Long" of fourteen buttons B0 to B13, taller than the window, in front of the menu and
    // driven by the credits' controller; it goes when the result does.
    std::unique_ptr<QObject> longScreen() {
        QQmlComponent component(engine.qmlEngine());
        component.setData("import QtQuick\n"
                          "ScreenBase { objectName: \"Long\"; width: 430; height: 900\n"
                          "  Repeater { model: 14; GameButton { objectName: \"B\" + index; text: \"Button \" + index } } }",
                          QUrl(QStringLiteral("qrc:/qml/LongScreen.qml")));
        CustomBehaviour* controller = engine.screenManager.getScreen("Credits");
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"controller", QVariant::fromValue(static_cast<QObject*>(controller))}}));
        auto* view = qobject_cast<QQuickItem*>(object.get());
        EXPECT_NE(view, nullptr) << component.errorString().toStdString();
        if (view != nullptr) view->setParentItem(engine.window()->contentItem());
        frames(2);
        return object;
    }
};

TEST_F(SmokeTest, EveryQmlFileCompiles) {
    QDirIterator files(QStringLiteral(":/qml"), {QStringLiteral("*.qml")});
    int seen = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        // The iterator yields paths such as ":/qml/X.qml"; putting "qrc" in front turns one into
        // the URL form "qrc:/qml/X.qml" that the component needs.
        QQmlComponent component(engine.qmlEngine(), QUrl(QStringLiteral("qrc") + file));
        EXPECT_TRUE(component.isReady()) << file.toStdString() << ": " << component.errorString().toStdString();
        ++seen;
    }
    // Without this check, an empty or renamed resource folder would let the test pass with nothing
    // compiled.
    EXPECT_GT(seen, 0);
}

// The three looks of the interface, by the suffix of their screenshots.
void showLook(Theme& theme, int look) {
    // Both settings are written for each look, so none carries over: look 2 is the light variant
    // with high contrast, and going back to look 0 switches the contrast off again.
    theme.setVariant(look == 1 ? QStringLiteral("Dark") : QStringLiteral("Light"));
    theme.setHighContrast(look == 2);
}
// Indexed by the same number as showLook(), so the two have to keep the same order.
const char* const LOOKS[] = {"_light", "_dark", "_contrast"};

// A running game with a released movie (a cast, a supporting role still open), one in casting and one
// in marketing, so that the screens show records, task labels and cast slots rather than empty lists.
struct ShownRecords {
    // Maps a screen's name to the value it is opened with; a screen that is not in the map is
    // opened with an empty value.
    std::map<std::string, std::string> values;
};
ShownRecords foundGame(GameManager& gm) {
    EXPECT_TRUE(FoundStudio::now(gm, StudioLogo("Harbourlight Film Foundation", 1, 2, 3, 4, 5, 0, 0, 1, 2), 75, "Smoke"));
    Studio& studio = *gm.gameInfo.studio;
    const auto add = [&](const char* name, MovieStage::Stage stage) -> Movie& {
        Movie* movie = gm.movieManager.createMovie(name);
        movie->setStudioID(studio.studioID);
        movie->updateStage(stage);
        studio.addMovie(movie->movieID);
        return *movie;
    };
    // Three years in, so that the standings have years to draw and the film a run of weeks.
    gm.gameInfo.week += 2 * Limits::WEEKS_PER_YEAR + 10;
    Movie& released = add("The Extraordinarily Long Goodbye", MovieStage::Stage::Release);
    released.setReview(81);
    released.setReleaseWeek(gm.gameInfo.week - 60);
    for (const double amount : {24.5, 15.25, 128.5, 96.75, 60.125, 33.5, 12.25, 4.5}) released.addBoxOffice(amount);
    released.writer = Contract(gm.personManager.createRandom(Person::Type::Writer, 44)->personID, 1.2, 0.5);
    released.director = Contract(gm.personManager.createRandom(Person::Type::Director, 51)->personID, 3, 1);
    Person* star = gm.personManager.createRandom(Person::Type::Actor, 33);
    star->starPower = 100;  // the widest figure a rating bar shows
    const std::string actor = star->personID;
    released.cast.emplace_back(actor, 4, 2, Cast::Role::Lead);
    released.addRole(Cast::Role::Supporting);
    Movie& casting = add("Low Tide", MovieStage::Stage::Casting);
    casting.addRole(Cast::Role::Supporting);
    Movie& marketing = add("Night Train", MovieStage::Stage::Marketing);
    marketing.setWeeksLeft(3);
    return {{{"Movie", released.movieID}, {"Actor", actor}, {"Studio", studio.studioID},
             {"Contract", actor + "|" + casting.movieID}, {"Marketing", marketing.movieID}}};
}

TEST_F(SmokeTest, EveryScreenInEveryThemeAtTheSmallestAndLargestTextSize) {
    const double largest = *std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end());
    const ShownRecords records = foundGame(engine.gameManager);
    // A change of theme restyles every screen at once, so the themes are the outer loop.
    for (int look = 0; look < 3; ++look) {
        showLook(engine.theme, look);
        for (const QVariant& entry : engine.screenManager.screenList()) {
            const QString name = entry.toMap().value(QStringLiteral("name")).toString();
            const auto value = records.values.find(name.toStdString());
            engine.screenManager.openScreen(name.toStdString(), value == records.values.end() ? std::string() : value->second);
            QQuickItem* view = item(name);
            ASSERT_NE(view, nullptr) << name.toStdString();
            EXPECT_TRUE(view->isVisible());
            // The launch view leaves for the main menu at its first frame: shoot it before any.
            const bool launch = name == QLatin1String("Initial");
            if (!launch) {
                frames(1);
                engine.popupManager.ClearPopupQueue();  // a first visit's help
            }
            const QString file = QStringLiteral("screen_") + name.toLower().replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1String(LOOKS[look]);
            for (const double size : {1.0, largest}) {
                engine.setTextScale(size);
                shot(size == 1.0 ? file : file + QStringLiteral("_large"), launch ? 0 : 3);
                EXPECT_EQ(launch ? test::textFaults(view) : scrolledFaults(view, size == largest ? file + QStringLiteral("_large") : QString()), "")
                    << name.toStdString() << " at " << size << LOOKS[look];
            }
            engine.setTextScale(1.0);
            ASSERT_TRUE(idle());  // the launch view's job ends by opening the main menu
        }
    }
}

// The views' singletons are this window's own managers, each under its name; a QML engine that no
// window made finds none of them and does not crash.
TEST_F(SmokeTest, TheViewsSingletonsAreTheWindowsOwnManagers) {
    QQmlComponent component(engine.qmlEngine());
    component.setData("import QtQml\nimport qml\nQtObject {\n"
                      "  property var game: Game; property var theme: Theme; property var screens: ScreenManager\n"
                      "  property var popups: PopupManager; property var ui: UIManager; property var confetti: Confetti\n"
                      "  property var play: PlaySettings }",
                      QUrl());
    std::unique_ptr<QObject> names(component.create());
    ASSERT_NE(names, nullptr) << component.errorString().toStdString();
    const std::pair<const char*, QObject*> expected[] = {
        {"game", &engine},         {"theme", &engine.theme}, {"screens", &engine.screenManager},
        {"popups", &engine.popupManager}, {"ui", &engine.uiManager}, {"confetti", &engine.confetti},
        {"play", &engine.playSettings},
    };
    for (const auto& [name, object] : expected)
        EXPECT_EQ(names->property(name).value<QObject*>(), object) << name;

    QQmlEngine other;
    QQmlComponent elsewhere(&other);
    elsewhere.setData("import QtQml\nimport qml\nQtObject { property var theme: Theme }", QUrl());
    std::unique_ptr<QObject> probe(elsewhere.create());
    ASSERT_NE(probe, nullptr) << elsewhere.errorString().toStdString();
    EXPECT_EQ(probe->property("theme").value<QObject*>(), nullptr);
    test::takeWarnings();  // the engine's note that the singleton is missing
}

TEST_F(SmokeTest, AFittedTextShrinksOnlyForAWordWiderThanItsLine) {
    QQmlComponent component(engine.qmlEngine());
    // The base size of 20 pixels is what the cases below are measured against.
    component.setData("import QtQuick\nFittedText { baseFont.pixelSize: 20 }", QUrl(QStringLiteral("qrc:/qml/FittedProbe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
    struct Case {
        const char* text;
        double width;
        bool shrunk;
    };
    // All cases run on one object, so their order matters: the last repeats the first after two
    // shrunken texts and proves that the size grows back.
    const Case cases[] = {
        {"Short", 300, false},
        {"Words that wrap", 90, false},   // each word fits its line
        {"Extraordinarily", 60, true},    // one word wider than the line
        {"A Extraordinarily", 60, true},  // a wider word among short ones
        {"Short", 300, false},            // and back to its size
    };
    for (const Case& c : cases) {
        probe->setProperty("width", c.width);
        probe->setProperty("text", QString::fromUtf8(c.text));
        // Read directly after the two property changes, without a frame between, so the fitting
        // has to follow from the properties themselves.
        const int size = probe->property("font").value<QFont>().pixelSize();
        if (c.shrunk) {
            EXPECT_LT(size, 20) << c.text;
            // 12 is 60 percent of the base size of 20.
            EXPECT_GE(size, 12) << c.text;  // not below its minimum scale
        } else {
            EXPECT_EQ(size, 20) << c.text;
        }
    }
}

TEST_F(SmokeTest, EveryPopupTemplate) {
    for (const PopupManager::Template& t : PopupManager::templates()) {
        const std::string name = t.name;
        const bool waiting = name == "Loading" || name == "Auction";
        // The buttons the game gives each: the weeks picker's is the widest label.
        const std::vector<std::string> labels =
            waiting ? std::vector<std::string>{}
            : name == "Error" || name == "Success" || name == "Help" ? std::vector<std::string>{"OK"}
            : name == "Multiple Simulation" ? std::vector<std::string>{"CANCEL", "SIMULATE"}
                                            : std::vector<std::string>{"CANCEL", "ACCEPT"};
        ASSERT_TRUE(engine.popupManager.ShowPopup(name, name, "The <b>" + name + "</b> popup of the studio.", labels,
                                                  [] {}, [] {}, name == "Loading" ? "image://art/art/clapper.svg" : ""));
        Popup* popup = engine.popupManager.GetPopup();
        popup->setStatus("Loading movies");
        popup->setInputText("My Studio");
        popup->setSliderRange(1, 12);
        popup->setSliderValue(4);
        popup->setSliderLabel("4 weeks");
        QString file = QString::fromStdString("popup_" + name).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
        shot(file);
        // At the largest text size, in every look, every text is whole and in its place.
        const double largest = *std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end());
        engine.setTextScale(largest);
        for (int look = 0; look < 3; ++look) {
            showLook(engine.theme, look);
            shot(file + QStringLiteral("_large") + QLatin1String(LOOKS[look]), 3);
            EXPECT_EQ(test::textFaults(item(QStringLiteral("Popup"))), "") << name << LOOKS[look];
        }
        showLook(engine.theme, 0);
        engine.setTextScale(1.0);
        frames(2);
        QQuickItem* title = item(QStringLiteral("Popup/Title"));
        ASSERT_NE(title, nullptr) << name;
        EXPECT_TRUE(title->isVisible()) << name;
        if (!labels.empty()) {
            QQuickItem* first = item(QStringLiteral("Popup/") + QString::fromStdString(labels.front()));
            ASSERT_NE(first, nullptr) << name;
            EXPECT_TRUE(first->isVisible());
        }
        engine.popupManager.ClearPopupQueue();
        frames(2);
    }
}

TEST_F(SmokeTest, LongHelpScrollsInsideItsPopup) {
    std::string help = "<b>Making movies</b><br>";
    for (int i = 0; i < 40; ++i) help += "Hire a writer, then a director, then actors; <i>film</i> and market it. ";
    // The popup does not close by itself when OK is pressed: the callback has to clear the queue,
    // and the Enter check at the end relies on it.
    engine.popupManager.ShowPopup("Help", "Help", help, {"OK"}, [this] { engine.popupManager.ClearPopupQueue(); });
    shot(QStringLiteral("popup_help_long"));
    QQuickItem* scroll = item(QStringLiteral("Popup/PopupScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->property("interactive").toBool());
    // The lower edge is converted to window coordinates, so the check holds wherever the popup
    // places the scroll area.
    EXPECT_LE(scroll->mapToScene(QPointF(0, scroll->height())).y(), engine.window()->height());
    // Reading starts at the top; the OK button below has the focus, so Enter closes the help.
    EXPECT_EQ(scroll->property("contentY").toDouble(), 0);
    QQuickItem* ok = item(QStringLiteral("Popup/OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(engine.window()->activeFocusItem(), ok);
    // The key event is handled within this call, so the result can be checked without running a
    // frame.
    QTest::keyClick(engine.window(), Qt::Key_Return);
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
}

TEST_F(SmokeTest, MessageLineBreaksStayOnScreen) {
    // Help texts split their paragraphs with line breaks, which styled text alone would fold into blanks.
    engine.popupManager.ShowPopup("Help", "Help", "<b>One</b>\n\nTwo", {"OK"}, [this] { engine.popupManager.ClearPopupQueue(); });
    frames(2);
    QQuickItem* message = item(QStringLiteral("Popup/Message"));
    ASSERT_NE(message, nullptr);
    // Three lines: "One", the empty line between the two breaks, and "Two". Folded into blanks,
    // the message would take a single line.
    EXPECT_EQ(message->property("lineCount").toInt(), 3);
}

TEST_F(SmokeTest, PopupControlsFeedThePopup) {
    std::string saved;
    // The callbacks follow the order of the labels, first CANCEL and then SAVE.
    engine.popupManager.ShowPopup("Save", "Save Game", "Name your save", {"CANCEL", "SAVE"}, [&] { engine.popupManager.ClearPopupQueue(); }, [&] {
        // The text has to be taken before the queue is cleared, because it is read from the popup
        // that the clearing removes.
        saved = engine.popupManager.GetPopup()->inputText().toStdString();
        engine.popupManager.ClearPopupQueue();
    });
    frames(5);
    auto* input = item(QStringLiteral("Popup/Input"));
    ASSERT_NE(input, nullptr);
    // The field has the focus: typing goes into it and Enter presses SAVE.
    EXPECT_EQ(engine.window()->activeFocusItem(), input);
    for (const char c : std::string("Foo")) QTest::keyClick(engine.window(), c);
    EXPECT_EQ(engine.popupManager.GetPopup()->inputText(), "Foo");
    QTest::keyClick(engine.window(), Qt::Key_Return);
    EXPECT_EQ(saved, "Foo");
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
    engine.popupManager.ShowPopup("Multiple Simulation", "Simulate", "", {"CANCEL", "SIMULATE"});
    engine.popupManager.GetPopup()->setSliderRange(1, 12);
    frames(5);
    auto* slider = item(QStringLiteral("Popup/Slider"));
    ASSERT_NE(slider, nullptr);
    // Changes the control and reads the popup, which tests the direction from view to data;
    // EveryPopupTemplate sets the value the other way round.
    slider->setProperty("value", 7);
    EXPECT_EQ(engine.popupManager.GetPopup()->sliderValue(), 7);
    // Holding the handle shows the value in the bubble.
    const QPointF handle = ScriptPlayer::centreOf(slider);  // value 7 of 1..12 sits near the middle
    // The press has to land on the handle. With 7 in the range 1 to 12 it stands at (7 - 1) / (12
    // - 1), about 0.55 of the way, close enough to the centre of the slider.
    QTest::mousePress(engine.window(), Qt::LeftButton, Qt::NoModifier, handle.toPoint());
    frames(2);
    QQuickItem* tooltip = item(QStringLiteral("Popup/Slider/Tooltip"));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->isVisible());
    shot(QStringLiteral("popup_slider_held"));
    // Released at the same point, since the test is about the bubble going away and not about
    // dragging.
    QTest::mouseRelease(engine.window(), Qt::LeftButton, Qt::NoModifier, handle.toPoint());
    frames(2);
    EXPECT_FALSE(tooltip->isVisible());
}

TEST_F(SmokeTest, KeyboardReachesEveryControl) {
    ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Main Menu");
    QTest::keyClick(engine.window(), Qt::Key_Tab);
    frames(1);
    QQuickItem* focused = engine.window()->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    const QString first = focused->objectName();
    QTest::keyClick(engine.window(), Qt::Key_Tab);
    frames(1);
    ASSERT_NE(engine.window()->activeFocusItem(), nullptr);
    // Compares names rather than expecting particular controls, so the menu's first two entries
    // may change without breaking this.
    EXPECT_NE(engine.window()->activeFocusItem()->objectName(), first);
    // Enter presses the focused button.
    while (engine.window()->activeFocusItem()->objectName() != QLatin1String("Theme"))
        QTest::keyClick(engine.window(), Qt::Key_Tab);
    // The expected "Dark" after a single press also shows that the menu started in the light
    // variant.
    QTest::keyClick(engine.window(), Qt::Key_Return);
    frames(1);
    EXPECT_EQ(engine.theme.variant(), "Dark");
    // A popup takes the focus; Escape is back and presses its first button.
    int cancelled = 0;
    engine.popupManager.ShowPopup("Warning", "Warn", "Leave?", {"CANCEL", "LEAVE"}, [&] {
        ++cancelled;
        engine.popupManager.ClearPopupQueue();
    });
    frames(3);
    ASSERT_NE(engine.window()->activeFocusItem(), nullptr);
    // The focus starts on the last button, so Enter would confirm, while Escape below runs the
    // first one.
    EXPECT_EQ(engine.window()->activeFocusItem()->objectName(), "LEAVE");
    QTest::keyClick(engine.window(), Qt::Key_Tab);
    // From the last button Tab wraps round to the first one; the focus stays among the popup's
    // buttons and does not go to the menu behind it.
    EXPECT_EQ(engine.window()->activeFocusItem()->objectName(), "CANCEL");
    QTest::keyClick(engine.window(), Qt::Key_Escape);
    frames(1);
    // A count rather than a flag, so that one Escape handled twice would fail as well.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);
}

TEST_F(SmokeTest, TappingThroughTheHeader) {
    auto tap = [this](const QString& path) {
        QQuickItem* control = item(path);
        ASSERT_NE(control, nullptr) << path.toStdString();
        ScriptPlayer::reveal(control);  // the menu scrolls at the larger text sizes
        QTest::mouseClick(engine.window(), Qt::LeftButton, Qt::NoModifier, ScriptPlayer::centreOf(control).toPoint());
        frames(2);
    };
    tap(QStringLiteral("Main Menu/Credits"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Credits");
    EXPECT_FALSE(item(QStringLiteral("Credits/Help"))->isVisible());  // no help text
    EXPECT_FALSE(item(QStringLiteral("Main Menu"))->isVisible());
    tap(QStringLiteral("Credits/Back"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Menu");
    EXPECT_TRUE(item(QStringLiteral("Main Menu"))->isVisible());
}

TEST_F(SmokeTest, TheFocusedControlIsScrolledIntoView) {
    const std::unique_ptr<QObject> view = longScreen();
    ASSERT_NE(view, nullptr);
    // The long view was created with this controller, so it is the one that receives the view's
    // scroll reports.
    CustomBehaviour* controller = engine.screenManager.getScreen("Credits");
    QQuickItem* last = item(QStringLiteral("Long/B13"));
    ASSERT_NE(last, nullptr);
    // A precondition: if the last button already fitted into the window, the scroll check below
    // would prove nothing.
    ASSERT_GT(last->mapToScene(QPointF(0, last->height())).y(), engine.window()->height());
    // The limit of 40 is well above the fourteen buttons and keeps the loop from running on if the
    // focus never arrives.
    for (int i = 0; i < 40 && engine.window()->activeFocusItem() != last; ++i) QTest::keyClick(engine.window(), Qt::Key_Tab);
    ASSERT_EQ(engine.window()->activeFocusItem(), last);
    // The frame gives the view time to scroll after the focus has moved.
    frames(1);
    EXPECT_LE(last->mapToScene(QPointF(0, last->height())).y(), engine.window()->height());
    EXPECT_LT(controller->getScrollPosition(), 0.01);  // the list reports that it sits at the bottom
}

TEST_F(SmokeTest, ContentScalesWithTheWindowAndTheTextSize) {
    QQuickItem* button = item(QStringLiteral("Main Menu/Theme"));
    ASSERT_NE(button, nullptr);
    const double height = button->height();
    engine.window()->resize(645, 1350);
    frames(3);
    // 645 / 1.5 = 430, so the expected scale counts from a width of 430, the width longScreen()
    // uses too.
    EXPECT_DOUBLE_EQ(engine.uiScale(), 1.5);  // by the width
    // One unit of tolerance leaves room for rounding in the layout.
    EXPECT_NEAR(button->height(), height * 1.5, 1);
    engine.cycleTextScale();
    shot(QStringLiteral("screen_main_menu_large"));
    engine.window()->resize(360, 760);
    shot(QStringLiteral("screen_main_menu_small"));
}

TEST_F(SmokeTest, PaginationAndConfettiViews) {
    // Declared before the view that points to it: locals are destroyed in reverse order, so the
    // view goes first and does not outlive its pager.
    Pagination pager;
    int next = 0;
    pager.addNextCallback([&] { ++next; });
    pager.togglePrevious(false);
    QQmlComponent component(engine.qmlEngine(), QUrl(QStringLiteral("qrc:/qml/Pagination.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"pagination", QVariant::fromValue(&pager)}}));
    auto* view = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    view->setParentItem(engine.window()->contentItem());
    view->setPosition(QPointF(40, 700));
    frames(2);
    // Switching the button off on the pager alone must reach the view; nothing is set on the
    // button itself.
    EXPECT_FALSE(item(QStringLiteral("Previous"))->isEnabled());
    QQuickItem* nextButton = item(QStringLiteral("Next"));
    QTest::mouseClick(engine.window(), Qt::LeftButton, Qt::NoModifier, ScriptPlayer::centreOf(nextButton).toPoint());
    // The click has to arrive at the pager's callback exactly once.
    EXPECT_EQ(next, 1);
    engine.confetti.play();
    // Lets the confetti run for a while before the picture, which waits for its own settling
    // frames on top.
    frames(40);
    shot(QStringLiteral("widgets_pagination_confetti"));
    engine.confetti.stop();
}

// A finished movie with six weeks in theaters, each gross made from these factors by the box-office
// formula and explained against an average film the way the weekly simulation does. The first
// `unexplained` weeks have grosses only, as for a film already in theaters when the game began; one with
// `weeksLeft` is still playing.
Movie& finishedMovie(GameManager& gm, const std::string& name, int releaseWeek, double budget, double share,
                     double trend, int review, int moviesInTheaters, int unexplained = 0, int weeksLeft = 0) {
    auto owned = std::make_unique<Movie>();
    owned->create({});
    owned->setName(name);
    owned->director = Contract("nobody", budget, 5);
    owned->updateStage(weeksLeft > 0 ? MovieStage::Stage::Release : MovieStage::Stage::Done);
    owned->setWeeksLeft(weeksLeft);
    owned->setReleaseWeek(releaseWeek);
    owned->setReview(review);
    Movie& movie = *owned;
    EXPECT_TRUE(gm.movieManager.addMovie(std::move(owned)));
    gm.movieManager.marketWeeks.push_back({releaseWeek, moviesInTheaters, "elsewhere"});
    for (int w = 0; w < 6; ++w) {
        GrossBreakdown b;
        b.week = releaseWeek + w;
        b.weeksOut = w;
        b.marketShare = share;
        b.trend = trend;
        b.decay = std::pow(0.55, w);
        b.reach = 8;
        b.reachTotal = b.reach / share;
        b.starTerm = 6;
        b.reviewTerm = 55.0 * review / (65 * 12);
        b.seasonalMultiplier = w < 2 ? 1.25 : 1;
        b.runtimeFactor = 1.05;
        b.noise = 0.9 + 0.03 * w;
        b.marketGross = 10 * share * trend * b.decay * (b.reach + b.starTerm + b.reviewTerm) * b.seasonalMultiplier *
                        b.runtimeFactor * b.noise;
        b.floor = std::min(3.0, 0.1 * budget);
        b.gross = Helper::round3(b.marketGross + b.floor);
        // The average film of the week: a typical week of twelve, reviewed 65, with a middling cast.
        b.averageReach = 8;
        b.averageTrend = 0.7;
        b.averageStarTerm = 62.5 / 12;
        b.averageReviewTerm = 55.0 * 65 / (65 * 12);
        b.typicalCrowding = 12;
        movie.addBoxOffice(b.gross);
        if (w < unexplained) continue;
        movie.grossCauses.push_back(GrossAttribution::explain(b));
        // Paid its share as the weekly simulation pays it.
        movie.account.sharePaid += (100 - movie.getPoints()) / 100 * b.gross;
        ++movie.account.weeksPaid;
    }
    return movie;
}

TEST_F(SmokeTest, TheWhySectionOfAHitAFlopAndAPartlyExplainedFilm) {
    GameManager& gm = engine.gameManager;
    prefs.setString("Movie", "true");  // its help was shown on an earlier run
    const Movie& hit = finishedMovie(gm, "The Long Summer", 60, 30, 0.45, 0.95, 92, 4);
    const Movie& flop = finishedMovie(gm, "Iron Harbor", 70, 60, 0.03, 0.45, 38, 14);
    const Movie& partly = finishedMovie(gm, "The Quiet Monsoon", 80, 20, 0.2, 0.8, 74, 9, 3, 2);
    gm.movieManager.getMovie(flop.movieID)->account.forfeited = 1.2;  // a lead fired while it was cast
    const double largest = *std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end());
    for (const auto& [movie, file] :
         {std::pair{&hit, "why_hit"}, std::pair{&flop, "why_flop"}, std::pair{&partly, "why_partly"}}) {
        engine.screenManager.openScreen("Movie", movie->movieID);
        frames(20);
        QQuickItem* panel = item(QStringLiteral("Movie/WhyPanel"));
        ASSERT_NE(panel, nullptr) << file;
        // Every theme at the smallest and at the largest text size: the verdict wraps and every bar stays
        // on the card.
        for (const bool large : {false, true}) {
            while (engine.textScale() != (large ? largest : Engine::TEXT_SCALES.front())) engine.cycleTextScale();
            frames(5);
            ScriptPlayer::reveal(item(QStringLiteral("Movie/WhyPanel")));
            const QString name = QString::fromUtf8(file) + (large ? QStringLiteral("_large") : QString());
            shot(name + QStringLiteral("_light"));
            engine.themes.toggleTheme();
            frames(2);
            shot(name + QStringLiteral("_dark"));
            engine.themes.toggleTheme();
        }
    }
    // My Movies' finished cards tell the same verdicts.
    prefs.setString("Current", "true");
    Studio owner;
    owner.setID("PLAYER");
    Studio& player = *gm.studioManager.addStudio(owner);
    gm.gameInfo.setStudio(&player);
    for (const Movie* movie : {&hit, &flop}) {
        gm.movieManager.getMovie(movie->movieID)->setStudioID(player.studioID);
        player.addMovie(movie->movieID);
    }
    engine.screenManager.openScreen("Current Movies");
    frames(20);
    ScriptPlayer::reveal(item(QStringLiteral("Finished")));
    shot(QStringLiteral("why_finished_cards_large_light"));
    while (engine.textScale() != Engine::TEXT_SCALES.front()) engine.cycleTextScale();
}

// The planning and report views of a running game: the release weeks on the marketing screen and on
// the marketing card, the main screen's report of the last command and the prestige progress beside
// the player's stars, each in both themes and at the largest text size.
TEST_F(SmokeTest, ReleaseWeeksWeekReportAndPrestigeProgress) {
    GameManager& gm = engine.gameManager;
    for (const char* help : {"MainGame", "Marketing", "Current", "Studio"}) prefs.setString(help, "true");
    ASSERT_TRUE(test::foundGame(gm, "Smoke"));
    Studio& player = *gm.gameInfo.studio;
    gm.gameInfo.setPrestige(120);
    gm.gameInfo.refreshPrestige();

    Movie& planned = test::stagedMovie(gm, player, "Night Train", MovieStage::Stage::Marketing, 3);
    planned.setGenre(MovieGenre::Genre::Comedy);
    Studio& rival = *gm.studioManager.getStudio(gm.movieManager.getMovie(*gm.movieManager.activeMovies.begin())->studioID);
    test::stagedMovie(gm, rival, "Harbor Lights", MovieStage::Stage::Marketing, 2).addMarketingID(11);
    Movie& playing = test::stagedMovie(gm, rival, "The Quiet Field", MovieStage::Stage::Release, 4);
    playing.setReleaseWeek(gm.gameInfo.week - 3);

    // The last command as the main screen tells it: one opening, a nomination, a win and a film gone.
    Movie& opened = test::stagedMovie(gm, player, "Paper Moon", MovieStage::Stage::Release, 6);
    opened.setReleaseWeek(gm.gameInfo.week - 1);
    opened.addBoxOffice(14.25);
    Movie& gone = finishedMovie(gm, "Iron Harbor", gm.gameInfo.week - 7, 60, 0.03, 0.45, 38, 14);
    gone.setStudioID(player.studioID);
    player.addMovie(gone.movieID);
    WeekReport& report = gm.gameInfo.weekReport;
    report.firstWeek = gm.gameInfo.week - 1;
    report.endWeek = gm.gameInfo.week;
    report.releases = {opened.movieID};
    report.finished = {gone.movieID};
    report.nominations = {gm.awardManager.giveAward(0, AwardInfo::Category::Picture, "", opened.movieID)->awardID};
    AwardInfo* won = gm.awardManager.giveAward(3, AwardInfo::Category::Writing, "", gone.movieID);
    won->setStatus(AwardInfo::Status::Winner);
    report.wins = {won->awardID};

    const double largest = *std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end());
    const auto shoot = [&](const std::string& screen, const std::string& value, const QString& path, const QString& file) {
        engine.screenManager.openScreen(screen, value);
        frames(20);
        QQuickItem* view = item(path);
        ASSERT_NE(view, nullptr) << path.toStdString();
        EXPECT_TRUE(view->isVisible()) << path.toStdString();
        ScriptPlayer::reveal(view);
        shot(file + QStringLiteral("_light"));
        engine.themes.toggleTheme();
        shot(file + QStringLiteral("_dark"));
        engine.themes.toggleTheme();
        while (engine.textScale() != largest) engine.cycleTextScale();
        frames(5);
        ScriptPlayer::reveal(item(path));
        shot(file + QStringLiteral("_largest_text"));
        while (engine.textScale() != Engine::TEXT_SCALES.front()) engine.cycleTextScale();
    };
    shoot("Marketing", planned.movieID, QStringLiteral("Marketing/ReleaseWeeks"), QStringLiteral("release_weeks"));
    shoot("Current Movies", {}, QStringLiteral("Current Movies/Marketing"), QStringLiteral("release_card"));
    shoot("Main Game", {}, QStringLiteral("Main Game/WeekReport"), QStringLiteral("week_report"));
    shoot("Main Game", {}, QStringLiteral("Main Game/InfoPanel/PrestigeProgress"), QStringLiteral("prestige_main"));
    shoot("Studio", player.studioID, QStringLiteral("Studio/InfoPanel/PrestigeProgress"), QStringLiteral("prestige_studio"));
}

// Adds play(), which runs a script against the shown window. Its result is 0 when the script got
// through, 1 when a line failed, -2 when the script could not be written, -3 when it could not be
// loaded, and -1 when it had not ended after 400 steps.
class ScriptedPlayTest : public SmokeTest {
protected:
    // Writes `text` as a script and plays it to its end; returns the exit code it reports.
    int play(const QString& text) {
        // A new file for each call, play1.txt, play2.txt and so on. The path stays in a member
        // because the error messages begin with it.
        script = dir.filePath(QStringLiteral("play%1.txt").arg(++scripts));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly)) return -2;
        file.write(text.toUtf8());
        file.close();
        // Kept in a member so that error() can still be read after play() has returned; the next
        // call replaces it.
        player = std::make_unique<ScriptPlayer>(engine, script);
        if (!player->load()) return -3;
        int code = -1;
        QObject::connect(player.get(), &ScriptPlayer::ended, [&code](int c) { code = c; });
        // One step and one frame in turn, so the window can react between commands. The limit ends
        // a script that waits for something that does not happen.
        for (int i = 0; i < 400 && !player->finished(); ++i) {
            player->step();
            frames(1);
        }
        return code;
    }
    QString script;
    int scripts = 0;
    std::unique_ptr<ScriptPlayer> player;
};

TEST_F(ScriptedPlayTest, EveryCommandDrivesTheWindow) {
    // A save prompt whose SAVE asks for a number of weeks, whose SIMULATE records both answers.
    PopupManager& popups = engine.popupManager;
    std::string answers;
    // The SAVE callback reads the text, clears the queue and only then shows the second popup,
    // which the script reaches with its later lines. CANCEL is not pressed by the script.
    popups.ShowPopup("Save", "Save Game", "Name it", {"CANCEL", "SAVE"}, [&] { popups.ClearPopupQueue(); }, [&] {
        answers = popups.GetPopup()->inputText().toStdString();
        popups.ClearPopupQueue();
        popups.ShowPopup("Multiple Simulation", "Simulate", "", {"CANCEL", "SIMULATE"},
                         [&] { popups.ClearPopupQueue(); }, [&] {
                             // The slider's value is cut to an integer first, since a double would
                             // be written out with decimals and not as "5".
                             answers += "|" + std::to_string(static_cast<int>(popups.GetPopup()->sliderValue()));
                             popups.ClearPopupQueue();
                         });
        // Set once the popup is shown, because only then does GetPopup() return it; the script's
        // value of 5 lies within this range.
        popups.GetPopup()->setSliderRange(1, 12);
    });
    const QString picture = dir.filePath(QStringLiteral("credits.png"));
    // The script also holds a comment line and an empty line, which must be passed over without
    // ending it.
    const int code = play(QStringLiteral("# a whole tour\n"
                                         "wait 2\n"
                                         "type Popup/Input = Studio 54\n"
                                         "tap Popup/SAVE\n"
                                         "wait 3\n"
                                         "slide Popup/Slider = 5\n"
                                         "tap Popup/SIMULATE\n"
                                         "\n"
                                         "tap Main Menu/Credits\n"
                                         "wait idle\n"
                                         "shot %1\n"
                                         "back\n"
                                         "wait 1\n")
                              .arg(picture));
    EXPECT_EQ(code, 0) << player->error().toStdString();
    // Holds both answers in the order they were given, so the text typed by the script and the
    // slider value both reached their callbacks.
    EXPECT_EQ(answers, "Studio 54|5");
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Menu");
}

TEST_F(ScriptedPlayTest, TapScrollsAControlIntoSightFirst) {
    const std::unique_ptr<QObject> view = longScreen();
    ASSERT_NE(view, nullptr);
    QQuickItem* first = item(QStringLiteral("Long/B0"));
    QQuickItem* last = item(QStringLiteral("Long/B13"));
    ASSERT_NE(last, nullptr);
    // Makes sure that the last button starts out below the window, or the tap would need no
    // scrolling.
    ASSERT_GT(last->mapToScene(QPointF(0, last->height())).y(), engine.window()->height());
    // Connected by signal name because the signal is used through the plain item type, which has
    // no such C++ member.
    QSignalSpy lastClicks(last, SIGNAL(clicked()));
    QSignalSpy firstClicks(first, SIGNAL(clicked()));
    // Down to the last button, then back up to the first: each is scrolled to and clicked once.
    EXPECT_EQ(play(QStringLiteral("tap Long/B13\nwait 1\ntap Long/B0\nwait 1\n")), 0) << player->error().toStdString();
    // Exactly one click: neither the scrolling nor the later tap on the other button may count as
    // another.
    EXPECT_EQ(lastClicks.count(), 1);
    EXPECT_EQ(firstClicks.count(), 1);

    // A control that no view can bring into the window cannot be tapped.
    QQmlComponent component(engine.qmlEngine());
    // The button is put directly under the window's content item, 5000 down, with no scrolling
    // view around it.
    component.setData("import QtQuick\nGameButton { objectName: \"Far\"; y: 5000; text: \"Far\" }",
                      QUrl(QStringLiteral("qrc:/qml/Far.qml")));
    std::unique_ptr<QObject> far(component.create());
    auto* button = qobject_cast<QQuickItem*>(far.get());
    ASSERT_NE(button, nullptr) << component.errorString().toStdString();
    button->setParentItem(engine.window()->contentItem());
    frames(1);
    EXPECT_EQ(play(QStringLiteral("tap Far\n")), 1);
    // Errors have the form path, line number and message, as in "play2.txt:1: ..." for the second
    // script of a test.
    EXPECT_EQ(player->error().toStdString(), (script + QStringLiteral(":1: control \"Far\" is out of sight")).toStdString());
}

TEST_F(ScriptedPlayTest, DropDownsArePickedAndBackClosesOnlyTheOpenList) {
    auto* start = qobject_cast<NewGameScreen*>(engine.screenManager.getScreen("Start Game"));
    ASSERT_NE(start, nullptr);
    // The entries are read from the screen rather than written out, so the test does not depend on
    // the amounts on offer.
    const QString richest = start->cashOptions().back();
    const QString second = start->cashOptions()[1];
    // The last tap opens the list again and the script ends there, leaving it open for the picture
    // and for the next script.
    EXPECT_EQ(play(QStringLiteral("wait 2\n"
                                  "tap Main Menu/NewGame\n"
                                  "wait 3\n"
                                  "type Start Game/NameInput = Harbourlight Film Foundation\n"
                                  "pick Start Game/StartingCash = %1\n"
                                  "tap Start Game/StartingCash\n"
                                  "wait 10\n")
                       .arg(richest)),
              0)
        << player->error().toStdString();
    EXPECT_EQ(start->cashIndex(), start->cashOptions().size() - 1);
    shot(QStringLiteral("widgets_dropdown_open"), 2);
    // The open list names its entries; back closes the list and leaves the typed names in place.
    EXPECT_EQ(play(QStringLiteral("tap %1\nwait 5\ntap Start Game/StartingCash\nwait 5\nback\nwait 5\n").arg(second)), 0)
        << player->error().toStdString();
    // The tap on the entry's text chose the second entry; opening the list again and closing it
    // with back did not change that.
    EXPECT_EQ(start->cashIndex(), 1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Start Game");
    EXPECT_EQ(start->studioName().toStdString(), "Harbourlight Film Foundation");
    // Back was used up by the open list, so the screen and its fields are still there and no
    // drop-down is left open.
    EXPECT_FALSE(engine.controlPopupOpen());
    // With nothing open, back leaves the screen.
    EXPECT_EQ(play(QStringLiteral("back\nwait 3\n")), 0);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Menu");

    EXPECT_EQ(play(QStringLiteral("tap Main Menu/NewGame\nwait 3\npick Start Game/StartingCash = 3 M\n")), 1);
    EXPECT_EQ(player->error().toStdString(),
              (script + QStringLiteral(":3: drop-down \"Start Game/StartingCash\" has no entry \"3 M\"")).toStdString());
}

TEST_F(ScriptedPlayTest, TheFirstFailingLineIsNamed) {
    const QString missing = QStringLiteral("wait 2\ntap Main Menu/Theme\n\n# next one is wrong\ntap Main Menu/Missing\nback\n");
    EXPECT_EQ(play(missing), 1);
    EXPECT_EQ(player->error().toStdString(), (script + QStringLiteral(":5: no control \"Main Menu/Missing\"")).toStdString());
    EXPECT_EQ(engine.theme.variant(), "Dark");  // the lines before it ran

    // A screen's view is built when it first opens; once left it stays, hidden.
    ASSERT_EQ(play(QStringLiteral("tap Main Menu/Credits\nwait 2\nback\nwait 2\n")), 0) << player->error().toStdString();
    struct Case {
        const char* line;
        const char* error;
    };
    // The first case depends on the visit to the credits above: the control exists but is hidden,
    // which is a different error from a control that cannot be found.
    const Case cases[] = {
        {"tap Credits/Back", "control \"Credits/Back\" is hidden or disabled"},
        {"type Main Menu/Theme = x", "control \"Main Menu/Theme\" takes no text"},
        {"slide Main Menu/Theme", "expected \"slide PATH = VALUE\""},
        {"slide Main Menu/Theme = 3", "control \"Main Menu/Theme\" takes no value 3"},
        {"pick Main Menu/Theme = Dark", "control \"Main Menu/Theme\" is no drop-down"},
        {"pick Main Menu/Theme", "expected \"pick PATH = ENTRY\""},
        {"wait soon", "expected \"wait N\" or \"wait idle\""},
        {"jump", "unknown command \"jump\""},
    };
    for (const Case& c : cases) {
        // Each case is a script of its own with a single line, which is why the expected position
        // is 1 throughout.
        EXPECT_EQ(play(QString::fromLatin1(c.line)), 1) << c.line;
        EXPECT_EQ(player->error().toStdString(), (script + QStringLiteral(":1: ")).toStdString() + c.error) << c.line;
    }
    // No file of this name was written, so loading has to report failure before any step is taken.
    ScriptPlayer absent(engine, dir.filePath(QStringLiteral("none.txt")));
    EXPECT_FALSE(absent.load());
}

}  // namespace
}  // namespace backlot
