// The studio, award and market screens drawn offscreen over a running game: no QML warning allowed,
// one screenshot each under build/screenshots/.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "UiTestSupport.h"
#include "studios/Studio.h"
#include "ui/cards/StudioCards.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/screens/MainGameScreen.h"
#include "ui/screens/StudioListScreen.h"

namespace backlot {
namespace {

// Runs the screens in a real window over a founded game and checks what is drawn, not just the
// card data. SetUp() opens the window, founds the game, puts three scripts on the market and ends
// on the main screen; the tests then open screens, take screenshots and look items up by their
// object names. TearDown() fails a test that left a QML warning behind. The order in SetUp()
// matters: the studios have to exist before scripts can be given to one.
class StudioScreensViewTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        // A fatal failure inside a helper ends just the helper; the macro carries it on to
        // SetUp(), which then stops.
        ASSERT_NO_FATAL_FAILURE(showWindow());
        GameManager& gm = engine.gameManager;
        ASSERT_TRUE(test::foundGame(gm, "Views", test::drawnLogo()));
        // Finished scripts on the market.
        Studio* spec = gm.studioManager.getStudio(StudioManager::SPEC_ID);
        ASSERT_NE(spec, nullptr);
        // In casting and with a reviewed writer, so the scripts are on offer and their rows show a
        // review.
        for (const char* name : {"The Glass Orchard", "Nine Lives of June", "Harbor Lights"}) {
            Movie* script = gm.movieManager.createMovie(name);
            script->setStudioID(spec->studioID);
            script->updateStage(MovieStage::Stage::Casting);
            script->writer = Contract("W", 3, 0);
            script->writer->setReview(77);
            spec->addMovie(script->movieID);
        }
        for (const char* key : {"MainGame", "SpecScript", "Studio", "Awards", "Franchise", "Festival"})
            gm.gameInfo.checkHelpScreen(key);
        engine.screenManager.openScreen("Main Game");
    }
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    QQuickItem* item(const QString& path) { return ScriptPlayer::find(engine.window()->contentItem(), path); }
    void openAndShoot(const std::string& screen, const std::string& value, const QString& file) {
        engine.screenManager.openScreen(screen, value);
        shot(file, 10);
        EXPECT_EQ(engine.screenManager.getCurrentScreen(), screen);
    }
};

TEST_F(StudioScreensViewTest, MarketStudioAndFranchiseScreens) {
    GameManager& gm = engine.gameManager;
    openAndShoot("Buy Scripts", {}, QStringLiteral("game_buy_scripts"));
    QQuickItem* firstRow = item(QStringLiteral("Buy Scripts/Movies/Cards/Card0"));
    ASSERT_NE(firstRow, nullptr);
    EXPECT_TRUE(firstRow->isVisible());
    // A row can be visible and still have collapsed to nothing, hence the height.
    EXPECT_GT(firstRow->height(), 0);

    openAndShoot("Studios", {}, QStringLiteral("game_studios"));
    // A card with the keyboard focus opens its record on Enter.
    QQuickItem* card = item(QStringLiteral("Studios/Studios/Cards/Card0"));
    ASSERT_NE(card, nullptr);
    // Qt::TabFocusReason gives the card focus as the Tab key would; the key press then goes to the
    // window, which hands it to the focused item.
    card->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(engine.window(), Qt::Key_Return);
    frames(2);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Studio");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), StudioListScreen::rankedStudios(gm).front());
    openAndShoot("Studio", gm.gameInfo.studio->studioID, QStringLiteral("game_studio_player"));
    // The richest rival: movies, franchises and award records of the default history.
    const std::string rival = gm.studioManager.studios.begin()->first;
    openAndShoot("Studio", rival, QStringLiteral("game_studio_rival"));
    openAndShoot("Studio Stats", {}, QStringLiteral("game_studio_stats"));
    // The franchise with the most movies of the default history.
    const Franchise* biggest = nullptr;
    // Starts from null so that the first franchise is taken whatever its size; on a tie the
    // earlier one stays.
    for (const auto& [id, franchise] : gm.franchiseManager.franchises)
        if (biggest == nullptr || franchise->movies.size() > biggest->movies.size()) biggest = franchise.get();
    ASSERT_NE(biggest, nullptr);
    openAndShoot("Franchise", biggest->franchiseID, QStringLiteral("game_franchise"));
}

TEST_F(StudioScreensViewTest, TheMainScreensStudioPanelAtEveryPrestige) {
    struct Case {
        int prestige;
        int shown;        // stars drawn
        bool lastIsHalf;  // the last of them only half
    };
    Studio& studio = *engine.gameManager.gameInfo.studio;
    auto* hub = qobject_cast<MainGameScreen*>(engine.screenManager.getScreen("Main Game"));
    ASSERT_NE(hub, nullptr);
    // A star stands for two points of prestige, and an odd point draws half of one: 1 gives one
    // half star, 3 gives one full and one half, 10 gives five full.
    for (const Case& c : {Case{1, 1, true}, Case{3, 2, true}, Case{10, 5, false}}) {
        studio.prestige = c.prestige;
        // The prestige is written straight into the record, so the panel has to be refreshed by
        // hand before the shot.
        hub->refresh();
        shot(QStringLiteral("game_main_prestige_%1").arg(c.prestige), 6);
        for (int i = 1; i <= StudioCards::STARS; ++i) {
            QQuickItem* star = item(QStringLiteral("Main Game/InfoPanel/Stars/Star%1").arg(i));
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->isVisible(), i <= c.shown) << c.prestige << " star " << i;
        }
        const std::string last = "Stars/" + std::to_string(c.shown);
        EXPECT_EQ(hub->getPanel().data.text(last), c.lastIsHalf ? "Half" : "Full") << c.prestige;
    }
    // The panel's logo leads to the studio's own screen.
    QQuickItem* logo = item(QStringLiteral("Main Game/InfoPanel/Logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(hub->getPanel().press("Logo"));
    frames(2);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Studio");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), studio.studioID);
}

TEST_F(StudioScreensViewTest, AwardsOfTheDefaultHistory) {
    GameManager& gm = engine.gameManager;
    // begin() of an empty map must not be dereferenced, so the test stops here if the history has
    // no awards.
    ASSERT_FALSE(gm.awardManager.awardWinners.empty());
    const AwardInfo& award = *gm.awardManager.awardWinners.begin()->second;
    // Show, category and year joined by bars, the form the awards screen takes as its value; the
    // category goes in as its number.
    const std::string value = std::to_string(award.awardShowID) + "|" +
                              std::to_string(static_cast<int>(award.category)) + "|" + std::to_string(award.year);
    openAndShoot("Awards", value, QStringLiteral("game_awards"));
    QQuickItem* row = item(QStringLiteral("Awards/Nominees/Row0"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
}

TEST_F(StudioScreensViewTest, FestivalAndItsAuction) {
    GameManager& gm = engine.gameManager;
    Studio* fest = gm.studioManager.getStudio(StudioManager::FEST_ID);
    ASSERT_NE(fest, nullptr);
    for (const char* name : {"Salt and Silver", "The Quiet Field"}) {
        Movie* film = gm.movieManager.createMovie(name);
        film->setStudioID(fest->studioID);
        // The festival shows films that its own studio holds, here at the marketing stage; the
        // film's review of 81 is separate from its writer's 70.
        film->updateStage(MovieStage::Stage::Marketing);
        film->setGenre(MovieGenre::Genre::Drama);
        film->setReview(81);
        film->writer = Contract("W", 12, 0);
        film->writer->setReview(70);
        fest->addMovie(film->movieID);
    }
    openAndShoot("Festival", {}, QStringLiteral("game_festival"));
    QQuickItem* auction = item(QStringLiteral("Festival/Movies/Cards/Card0/Auction"));
    ASSERT_NE(auction, nullptr);
    // Emits the button's signal without a mouse event; the call returns false if the item has no
    // such signal, which the assert would catch.
    ASSERT_TRUE(QMetaObject::invokeMethod(auction, "clicked"));
    shot(QStringLiteral("game_festival_auction"), 20);
    QQuickItem* bid = item(QStringLiteral("Popup/Bid"));
    ASSERT_NE(bid, nullptr);
    EXPECT_TRUE(bid->isVisible());
    // The auction has no title: its panel starts at the top of the card, with no empty heading above.
    QQuickItem* title = item(QStringLiteral("Popup/Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible());
    QQuickItem* icon = item(QStringLiteral("Popup/Logo"));
    ASSERT_NE(icon, nullptr);
    // Measured in the title's parent: with the hidden title taking no room, the logo sits at y =
    // 0, give or take a pixel.
    EXPECT_NEAR(icon->mapToItem(title->parentItem(), QPointF(0, 0)).y(), 0, 1);
}

}  // namespace
}  // namespace backlot
