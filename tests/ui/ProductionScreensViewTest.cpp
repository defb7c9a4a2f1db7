// The script, genre trends and marketing views over a running game: drawn offscreen without a QML
// warning (one screenshot each), and their named controls reach the controllers.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "UiTestSupport.h"
#include "core/Helper.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/screens/CreateScriptScene.h"
#include "ui/screens/MarketingScreen.h"

namespace backlot {
namespace {

// Works the views through their named items and checks what arrives in the scene, the movie or the
// managers. SetUp() opens the window and founds the studio that the tests use without checking it;
// openScreen() then brings up a view, and click() and type() act on items found by path. Each of
// these helpers runs frames before it returns, so that view and state have caught up when the next
// check reads them. The planner test also sends real mouse and key events through the window.
class ProductionScreensViewTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        // Stored before the window is shown, and so before one of these screens is opened.
        for (const char* key : {"CreateScript", "Trends", "Marketing"}) prefs.setString(key, "true");
        // A failed ASSERT inside a helper leaves only that helper; the macro ends SetUp() too, so
        // no game is founded without a window.
        ASSERT_NO_FATAL_FAILURE(showWindow());
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
    }
    // GoogleTest also calls this after a test body stopped at a failed ASSERT, so its warnings are
    // still reported. Comparing with an empty list prints them in the failure.
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    void openScreen(const std::string& name, const std::string& value = {}) {
        engine.screenManager.openScreen(name, value);
        frames(2);
    }
    // The search starts at the window's content item, so a path begins with the screen's name, or
    // with "Popup" for a button of the popup.
    QQuickItem* item(const QString& path) { return ScriptPlayer::find(engine.window()->contentItem(), path); }
    // Clicks a control of the view, wherever it is scrolled.
    void click(const QString& path) {
        // The signal is invoked by name and not by a mouse event, so a hidden control would accept
        // it as well; that is why visibility is checked first. invokeMethod() returns false if the
        // item has no "clicked". A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        QQuickItem* control = item(path);
        ASSERT_NE(control, nullptr) << path.toStdString();
        ASSERT_TRUE(control->isVisible()) << path.toStdString();
        ASSERT_TRUE(QMetaObject::invokeMethod(control, "clicked")) << path.toStdString();
        frames(1);
    }
    void type(const QString& path, const QString& text) {
        QQuickItem* field = item(path);
        ASSERT_NE(field, nullptr) << path.toStdString();
        // Sets the whole property instead of sending keys, so earlier text is replaced:
        // "Nightfall" takes the place of the random name.
        field->setProperty("text", text);
        frames(1);
    }
};

TEST_F(ProductionScreensViewTest, CreateScriptControlsDriveTheScene) {
    GameManager& gm = engine.gameManager;
    // Made before the screen opens, and linked from both sides: the franchise holds the studio's
    // ID and the studio lists the franchise.
    for (int i = 0; i < 6; ++i) {
        Franchise* franchise = gm.franchiseManager.createFranchise("Saga " + std::to_string(i));
        franchise->setStudioID(gm.gameInfo.studio->studioID);
        gm.gameInfo.studio->addFranchise(franchise->franchiseID);
    }
    openScreen("Create Script", gm.gameInfo.studio->studioID);
    // Input goes in through the view and results are read from this scene, so the checks cover the
    // connection between the two.
    auto& scene = *dynamic_cast<CreateScriptScene*>(engine.screenManager.getScreen("Create Script"));
    WindowFixture::shot(QStringLiteral("screen_create_script_game"), 5);

    click(QStringLiteral("Create Script/TitlePanel/RandomButton"));
    // The random name is not known beforehand, so the field is compared with the scene and not
    // with a fixed text.
    EXPECT_EQ(item(QStringLiteral("Create Script/NameInput"))->property("text").toString().toStdString(), scene.getName());
    type(QStringLiteral("Create Script/NameInput"), QStringLiteral("Nightfall"));
    EXPECT_EQ(scene.getName(), "Nightfall");
    click(QStringLiteral("Create Script/Rating/R Button"));
    click(QStringLiteral("Create Script/Runtime/Medium Button"));
    click(QStringLiteral("Create Script/Type/Comedy Button"));
    click(QStringLiteral("Create Script/Genre/Horror Button"));
    click(QStringLiteral("Create Script/Arc/Icarus Button"));
    EXPECT_EQ(scene.getRating(), MovieRating::Rating::R);
    EXPECT_EQ(scene.getRuntime(), MovieRuntime::Runtime::Medium);
    EXPECT_EQ(scene.getType(), MovieType::Type::Comedy);
    EXPECT_EQ(scene.getGenre(), MovieGenre::Genre::Horror);
    EXPECT_EQ(scene.getArc(), MovieArc::Arc::Icarus);
    // One genre is active at a time, so the mark is checked on the chosen button and on one that
    // was not chosen.
    EXPECT_TRUE(item(QStringLiteral("Create Script/Genre/Horror Button/Active"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("Create Script/Genre/Action Button/Active"))->isVisible());

    // Role rows count from 0. The screen starts with two, so the added one is Role2 and Role3
    // stays hidden.
    click(QStringLiteral("Create Script/Characters/AddButton"));
    EXPECT_TRUE(item(QStringLiteral("Create Script/Role2"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("Create Script/Role3"))->isVisible());
    click(QStringLiteral("Create Script/Role2/Supporting Button"));
    // Removing the first row moves the others up: the old Role1 becomes Role0, and the old Role2,
    // just set to Supporting, becomes Role1. Two roles remain, and the row for Role2 is hidden,
    // not destroyed.
    click(QStringLiteral("Create Script/Role0/RemoveButton"));
    EXPECT_EQ(scene.getRoles(), (std::vector<Cast::Role>{Cast::Role::Supporting, Cast::Role::Supporting}));
    EXPECT_FALSE(item(QStringLiteral("Create Script/Role2"))->isVisible());
    // The cast is now Supporting and Lead, and the script is created with these two.
    click(QStringLiteral("Create Script/Role1/Lead Button"));

    // Six franchises: a full first page, then one on the second.
    EXPECT_FALSE(item(QStringLiteral("Create Script/Franchises/Empty"))->isVisible());
    click(QStringLiteral("Create Script/Franchises/Pagination/Next"));
    EXPECT_EQ(scene.getFranchisePages().shownCards().size(), 1u);
    // Choosing a franchise and naming a new one exclude each other. This click turns
    // isNewFranchise() off and swaps the name input for the chosen panel; the CreateButton of that
    // panel turns it on again, after which a name can be typed.
    click(QStringLiteral("Create Script/Franchises/SelectButton"));
    EXPECT_FALSE(scene.isNewFranchise());
    EXPECT_FALSE(item(QStringLiteral("Create Script/FranchiseInput"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("Create Script/NewFranchise/Chosen"))->isVisible());
    scene.resetScroll(0);  // the franchise panel at the bottom
    WindowFixture::shot(QStringLiteral("screen_create_script_chosen"), 5);
    click(QStringLiteral("Create Script/NewFranchise/CreateButton"));
    EXPECT_TRUE(scene.isNewFranchise());
    type(QStringLiteral("Create Script/FranchiseInput"), QStringLiteral("Dusk"));
    EXPECT_EQ(scene.getFranchiseName(), "Dusk");

    // Opens only a confirmation. CREATE in that popup makes the movie, and OK in the next one
    // leads back to the main game.
    click(QStringLiteral("Create Script/CreatePanel/CreateButton"));
    EXPECT_EQ(engine.popupManager.GetPopup()->title().toStdString(), "Creating Script");
    click(QStringLiteral("Popup/CREATE"));
    // The new movie is the last entry of allMovies, and each entry holds the movie's pointer as
    // its second part.
    const Movie& movie = *gm.movieManager.allMovies.back().second;
    EXPECT_EQ(movie.getName(), "Nightfall");
    EXPECT_EQ(movie.genre, MovieGenre::Genre::Horror);
    click(QStringLiteral("Popup/OK"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
}

TEST_F(ProductionScreensViewTest, TrendsAndMarketingViews) {
    openScreen("Genre Trends");
    QQuickItem* panel = item(QStringLiteral("Genre Trends/GenrePanel"));
    ASSERT_NE(panel, nullptr);
    // Nothing has been clicked yet, so this is the genre that the screen shows by itself when it
    // opens.
    EXPECT_EQ(item(QStringLiteral("Genre Trends/GenrePanel/Name"))->property("text").toString(), "Adventure");
    WindowFixture::shot(QStringLiteral("screen_genre_trends_game"), 5);

    GameManager& gm = engine.gameManager;
    Movie* movie = gm.movieManager.createMovie("Nightfall");
    movie->setStudioID(gm.gameInfo.studio->studioID);
    movie->updateStage(MovieStage::Stage::Marketing);
    // One campaign is owned before the screen opens, so the purchase of ID 0 below adds to an
    // existing one.
    movie->addMarketingID(1);
    gm.gameInfo.studio->addMovie(movie->movieID);
    openScreen("Marketing", movie->movieID);
    EXPECT_TRUE(item(QStringLiteral("Marketing/InfoPanel"))->isVisible());
    // The first card's button buys "Newspaper" in place.
    click(QStringLiteral("Marketing/BuyPanel/BuyButton"));
    EXPECT_TRUE(movie->checkBought(0));
    EXPECT_FALSE(item(QStringLiteral("Marketing/BuyPanel/BuyButton"))->isVisible());
    // The expected text comes from the manager after the purchase, so the check holds when the
    // reach formula changes, but fails if the view still shows the total from before.
    EXPECT_EQ(item(QStringLiteral("Marketing/Stats/Total/Value"))->property("text").toString().toStdString(),
              Helper::formatMoney(gm.marketingManager.getReach(*movie, 3)));
    WindowFixture::shot(QStringLiteral("screen_marketing_game"), 5);
}

TEST_F(ProductionScreensViewTest, ATapOnAPlannerRowSetsTheRelease) {
    GameManager& gm = engine.gameManager;
    Movie* movie = gm.movieManager.createMovie("Nightfall");
    movie->setStudioID(gm.gameInfo.studio->studioID);
    movie->updateStage(MovieStage::Stage::Marketing);
    // Zero also differs from both weeks picked below, 3 and 1, so each check needs a real change.
    movie->setWeeksLeft(0);  // on hold
    gm.gameInfo.studio->addMovie(movie->movieID);
    // Set before the screen opens, so the click below has to hit the row in the layout with
    // enlarged text.
    engine.setTextScale(1.5);
    openScreen("Marketing", movie->movieID);
    // A real click through the window, as a finger would make it, on the row three weeks out.
    const QString row = QStringLiteral("Marketing/ReleaseWeeks/Week3/Pick");
    QQuickItem* pick = item(row);
    ASSERT_NE(pick, nullptr);
    // Unlike click(), the mouse event is aimed at a point in the window, so the row must be in
    // view. The frame afterwards lets its position settle before centreOf() reads it.
    ScriptPlayer::reveal(pick);
    frames(1);
    QTest::mouseClick(engine.window(), Qt::LeftButton, Qt::NoModifier, ScriptPlayer::centreOf(pick).toPoint());
    frames(2);
    EXPECT_EQ(movie->weeksLeft, 3);
    // The tick stands only at the chosen week: Week3 has it and Week1 does not.
    EXPECT_TRUE(item(QStringLiteral("Marketing/ReleaseWeeks/Week3/When"))->property("text").toString().startsWith(QStringLiteral("\u2713")));
    EXPECT_FALSE(item(QStringLiteral("Marketing/ReleaseWeeks/Week1/When"))->property("text").toString().startsWith(QStringLiteral("\u2713")));
    // The keyboard picks a row too.
    QQuickItem* next = item(QStringLiteral("Marketing/ReleaseWeeks/Week1/Pick"));
    ASSERT_NE(next, nullptr);
    // The key press goes to the window, which hands it to the item with the focus, so the row
    // needs the focus first. The release then moves from week 3 to week 1.
    next->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(engine.window(), Qt::Key_Return);
    frames(2);
    EXPECT_EQ(movie->weeksLeft, 1);
    // The settings add up from round to round: the first shot uses the theme as it stands, the
    // second toggles it to dark, and the third puts high contrast on top of dark. Changing the
    // order would change what the later shots show.
    for (const char* variant : {"light", "dark", "contrast"}) {
        if (QLatin1String(variant) == QLatin1String("dark")) engine.themes.toggleTheme();
        if (QLatin1String(variant) == QLatin1String("contrast")) engine.toggleHighContrast();
        ScriptPlayer::reveal(item(QStringLiteral("Marketing/ReleaseWeeks/Week3")));
        WindowFixture::shot(QStringLiteral("screen_release_planner_150_") + QLatin1String(variant), 5);
    }
}

}  // namespace
}  // namespace backlot
