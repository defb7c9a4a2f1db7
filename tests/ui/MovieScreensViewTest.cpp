// The movie, current-movies and schedule views drawn offscreen over a running game with movies in
// every stage: no QML warning allowed, screenshots of the scrolled pages under build/screenshots/.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "UiTestSupport.h"
#include "ui/cards/PersonCards.h"
#include "ui/framework/CardData.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/screens/CurrentMoviesScreen.h"
#include "ui/screens/MainGameScreen.h"

namespace backlot {
namespace {

// Shows the real window over a founded game whose movies cover script, casting, filming, marketing
// and release, so the pages have something to draw in their sections. Tests open a screen through
// the screen manager, shoot its top and bottom, then look up items by their path in the QML tree.
// One test instead walks from the main game's buttons and from a writer's hire button to the same
// screens. Warnings gathered during a test are compared with an empty list at its end, so a view
// that draws but complains still fails.
class MovieScreensViewTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        // Marks the help of these screens as already shown, so that it does not come up over the
        // pages being shot.
        for (const char* key : {"Movie", "Current", "Schedule", "YearlyCalendar"}) prefs.setString(key, "true");
        // A fatal failure inside a called function leaves that function alone; the wrapper makes
        // it end SetUp as well.
        ASSERT_NO_FATAL_FAILURE(showWindow());
        GameManager& gm = engine.gameManager;
        ASSERT_TRUE(test::foundGame(gm, "Foo"));
        Studio& studio = *gm.gameInfo.studio;
        // The reference in the return type matters: without it the lambda would return a copy, and
        // the reviews, contracts and roles set below would not reach the game's movie.
        const auto add = [&](const char* name, MovieStage::Stage stage, int weeksLeft) -> Movie& {
            return test::stagedMovie(gm, studio, name, stage, weeksLeft);
        };
        Movie& released = add("The Tin Lantern", MovieStage::Stage::Release, 4);
        released.setReview(81);
        released.setReleaseWeek(gm.gameInfo.week - 2);
        for (const double amount : {24.5, 15.25, 9.0}) released.addBoxOffice(amount);
        released.writer = Contract(gm.personManager.createRandom(Person::Type::Writer, 44)->personID, 1.2, 0.5);
        released.director = Contract(gm.personManager.createRandom(Person::Type::Director, 51)->personID, 3, 1);
        released.cast.emplace_back(gm.personManager.createRandom(Person::Type::Actor, 33)->personID, 4, 2,
                                   Cast::Role::Lead);
        // An open role beside the filled one, so the cast panel has both kinds of card to draw.
        released.addRole(Cast::Role::Supporting);
        movie = &released;
        add("Paper Comets", MovieStage::Stage::Script, 2);
        add("Low Tide", MovieStage::Stage::Casting, 0).addRole(Cast::Role::Lead);
        add("North of Nowhere", MovieStage::Stage::Filming, 3);
        add("Glass Harbour", MovieStage::Stage::Marketing, 2);
    }
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    // Opens the screen, then shoots its top and its bottom.
    void shootScreen(const std::string& name, const std::string& value, const QString& file) {
        engine.screenManager.openScreen(name, value);
        shot(file + QStringLiteral("_top"), 20);
        // The scrolling item is looked up under the screen's own name, so a view tested here needs
        // an item called ScrollView.
        QQuickItem* scroll = ScriptPlayer::find(engine.window()->contentItem(),
                                                QString::fromStdString(name) + QStringLiteral("/ScrollView"));
        ASSERT_NE(scroll, nullptr);
        // How far the page can scroll. Content 1500 high in a view of 600 gives 900; content of
        // 400 gives -200, which is raised to 0 below so that a short page stays at its top.
        const double range = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, range));
        shot(file + QStringLiteral("_bottom"), 4);
    }

    Movie* movie = nullptr;
};

TEST_F(MovieScreensViewTest, MovieScreen) {
    shootScreen("Movie", movie->movieID, QStringLiteral("view_movie"));
    QQuickItem* chart = ScriptPlayer::find(engine.window()->contentItem(), QStringLiteral("Movie/BoxOfficePanel/Chart"));
    // A missing item must stop the test here, because the next line uses the pointer.
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
}

TEST_F(MovieScreensViewTest, CurrentMoviesScreen) {
    shootScreen("Current Movies", {}, QStringLiteral("view_current_movies"));
    // The button sits in the marketing group, which "Glass Harbour" fills from SetUp.
    QQuickItem* release = ScriptPlayer::find(engine.window()->contentItem(), QStringLiteral("Current Movies/Marketing/ReleaseButton"));
    ASSERT_NE(release, nullptr);
    EXPECT_TRUE(release->isVisible());
}

TEST_F(MovieScreensViewTest, ScheduleScreen) {
    shootScreen("Movie Schedule", {}, QStringLiteral("view_schedule"));
    QQuickItem* week = ScriptPlayer::find(engine.window()->contentItem(), QStringLiteral("Movie Schedule/Weeks/Week2"));
    ASSERT_NE(week, nullptr);
    EXPECT_TRUE(week->isVisible());
}

TEST_F(MovieScreensViewTest, CalendarScreen) {
    shootScreen("Calendar", {}, QStringLiteral("view_calendar"));
    // Checks that the item exists, not that it is visible.
    EXPECT_NE(ScriptPlayer::find(engine.window()->contentItem(), QStringLiteral("Calendar/Festivals")), nullptr);
}

TEST_F(MovieScreensViewTest, TheMainGameAndThePersonPanelLeadHere) {
    engine.screenManager.openScreen("Main Game");
    frames(2);
    // The cast gives null if the registered screen is of another type, which the assertion below
    // catches.
    auto* hub = dynamic_cast<MainGameScreen*>(engine.screenManager.getScreen("Main Game"));
    ASSERT_NE(hub, nullptr);
    // Button name first, then the name of the screen it must open; the two often differ.
    const std::pair<const char*, const char*> buttons[] = {
        {"CurrentMovies", "Current Movies"}, {"Schedule", "Movie Schedule"}, {"YearlyCalendar", "Calendar"}};
    for (const auto& [button, screen] : buttons) {
        hub->press(QString::fromLatin1(button));
        frames(2);
        EXPECT_EQ(engine.screenManager.getCurrentScreen(), screen);
        QQuickItem* view = ScriptPlayer::find(engine.window()->contentItem(), QString::fromLatin1(screen));
        ASSERT_NE(view, nullptr) << screen;
        EXPECT_TRUE(view->isVisible()) << screen;
        // Returns to the main game, since the next button is pressed from there.
        engine.screenManager.back();
        frames(2);
    }
    // A free writer's hire button lists the scripts they could write.
    Person* writer = engine.gameManager.personManager.createRandom(Person::Type::Writer, 35);
    // No view is attached to this panel: updateRatingPanel fills in the data and its handlers, and
    // press() runs the handler as a tap would.
    CardData panel;
    PersonCards::updateRatingPanel(engine, *writer, panel);
    ASSERT_TRUE(panel.press("HireButton"));
    frames(2);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Current Movies");
    auto* movies = dynamic_cast<CurrentMoviesScreen*>(engine.screenManager.getScreen("Current Movies"));
    ASSERT_NE(movies, nullptr);
    // The screen was opened on behalf of this writer and must have kept hold of them.
    EXPECT_EQ(movies->getPerson(), writer);
    // "Paper Comets" is the one movie that SetUp leaves in the script stage.
    EXPECT_EQ(movies->getGroup(CurrentMoviesScreen::Group::Script).shownCards().size(), 1u);
    shot(QStringLiteral("view_current_movies_writer"), 20);
}

}  // namespace
}  // namespace backlot
