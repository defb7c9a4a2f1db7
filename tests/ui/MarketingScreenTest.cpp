// The marketing screen: the campaign cards of a movie, the reach panel, and what a purchase takes
// and refuses.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "ui/screens/CurrentMoviesScreen.h"
#include "ui/screens/MarketingScreen.h"

namespace backlot {
namespace {

// Founds a studio, gives it one movie in the marketing stage and opens the marketing screen on it,
// so a test starts with cards drawn and no popup open. Tests act through a card's button, buy() or
// chooseRelease(), then compare what the screen shows with the Studio and Movie behind it. The
// movie and screen pointers are shared: reopening the screen for another value changes what the
// same object shows. A refused purchase is recognised by its popup and by cash that has not moved.
class MarketingScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        prefs.setString("Marketing", "true");  // the help was shown on an earlier run
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
        GameManager& gm = engine.gameManager;
        movie = gm.movieManager.createMovie("Nightfall");
        movie->setStudioID(gm.gameInfo.studio->studioID);
        movie->updateStage(MovieStage::Stage::Marketing);
        gm.gameInfo.studio->addMovie(movie->movieID);
        marketing = &open<MarketingScreen>("Marketing", movie->movieID);
        ASSERT_EQ(popup(), nullptr);
    }
    Studio& player() { return *engine.gameManager.gameInfo.studio; }
    // Reads the panel as last drawn, so a change made straight on the movie shows here after the
    // screen has redrawn itself, for instance through buy().
    std::string stat(const char* age) const { return marketing->getInfoPanel().data.text(std::string("Stats/") + age); }

    Movie* movie = nullptr;
    MarketingScreen* marketing = nullptr;
};

TEST_F(MarketingScreenTest, EveryCampaignAndTheReachWithoutMarketing) {
    ASSERT_TRUE(marketing->hasMovie());
    ASSERT_EQ(marketing->campaignCount(), 15u);
    EXPECT_EQ(marketing->getCampaign(8).data.text("Type"), "Trailers (Tiny Theaters)");
    EXPECT_EQ(marketing->getCampaign(8).data.text("Cost"), Helper::formatMoney(3.25));
    EXPECT_TRUE(marketing->getCampaign(8).data.visible("BuyButton"));
    EXPECT_FALSE(marketing->getCampaign(8).data.visible("Bought"));
    EXPECT_EQ(marketing->getInfoPanel().data.text("Name"), "Nightfall");
    // The three ages add up to the total: 250 K + 100 K + 25 K = 375 K, the 0.375 M that the later
    // tests build on.
    EXPECT_EQ(stat("Young"), "250.0 K");
    EXPECT_EQ(stat("Middle"), "100.0 K");
    EXPECT_EQ(stat("Old"), "25.00 K");
    EXPECT_EQ(stat("Total"), "375.0 K");
}

TEST_F(MarketingScreenTest, BuyingTakesTheCashOnceAndRaisesTheReach) {
    player().setCash(3.25);
    // Exactly enough cash: bought from the card's own button, which becomes the bought mark.
    ASSERT_TRUE(marketing->getCampaign(8).data.press("BuyButton"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(player().cash, 0);
    EXPECT_TRUE(movie->checkBought(8));
    EXPECT_FALSE(marketing->getCampaign(8).data.visible("BuyButton"));
    EXPECT_TRUE(marketing->getCampaign(8).data.visible("Bought"));
    // The reach without marketing is 0.375 M and this campaign adds 1 M, hence 1.375.
    EXPECT_EQ(stat("Total"), Helper::formatMoney(1.375));
    EXPECT_EQ(marketing->getInfoPanel().data.text("Cash"), Helper::formatMoney(0));

    struct Case {
        int index;
        const char* message;
    };
    // Cash is 0 here, so campaign 8 also shows that the bought check comes before the cash check.
    // With 15 campaigns the valid indices are 0 to 14, which makes 15 and -1 the nearest values
    // outside.
    const Case refusals[] = {
        {8, MarketingScreen::ALREADY_BOUGHT},
        {3, MarketingScreen::NOT_ENOUGH_CASH},
        {15, MarketingScreen::INVALID_TARGET},
        {-1, MarketingScreen::INVALID_TARGET},
    };
    for (const Case& c : refusals) {
        marketing->buy(c.index);
        EXPECT_EQ(popupTemplate(), "Error") << c.index;
        EXPECT_EQ(popupMessage(), c.message) << c.index;
        EXPECT_EQ(player().cash, 0) << c.index;
        // Closed before the next case, so that the popup read there is its own and not this one.
        pressPopup("OK");
    }
    EXPECT_EQ(movie->marketing.size(), 1u);

    // "Cable TV" on a movie without marketing: 0.375 + 3.
    movie->marketing.clear();
    // The list was emptied behind the screen's back; the purchase that follows redraws the panel,
    // so the total counts this one campaign.
    player().setCash(100);
    marketing->buy(3);
    EXPECT_EQ(stat("Total"), "3.375 M");
    EXPECT_EQ(player().cash, 100 - 6.5);
}

TEST_F(MarketingScreenTest, APlannerRowSetsTheReleaseAsTheTypedNumberDoes) {
    // The release window on My Movies, typed, and a planner row, tapped, give the same wait.
    CurrentMoviesScreen& current = open<CurrentMoviesScreen>("Current Movies");
    CardView card;
    // A negative wait is taken as 0: -2 typed or tapped leaves weeksLeft at 0.
    const struct {
        int wait;
        int weeksLeft;
    } cases[] = {{1, 1}, {3, 3}, {0, 0}, {-2, 0}};
    for (const auto& [wait, weeksLeft] : cases) {
        SCOPED_TRACE(wait);
        // 7 is none of the expected results, so an update that did nothing would be noticed.
        movie->setWeeksLeft(7);
        current.setRelease(*movie, card);
        popup()->setInputText(QString::number(wait));
        ASSERT_TRUE(pressPopup("UPDATE"));
        EXPECT_EQ(movie->weeksLeft, weeksLeft);
        const int typed = movie->weeksLeft;

        // Back to 7, or the planner row would pass on the value the typed number has just left.
        movie->setWeeksLeft(7);
        marketing = &open<MarketingScreen>("Marketing", movie->movieID);
        marketing->chooseRelease(wait);
        EXPECT_EQ(movie->weeksLeft, typed);
        EXPECT_EQ(marketing->releaseWait(), typed);
        engine.screenManager.openScreen("Main Game");
        frames(1);
    }
    // Only a film waiting for its release: one in filming keeps its weeks.
    movie->updateStage(MovieStage::Stage::Filming);
    // Set after the stage change, so 4 is the value in force when the row is tapped.
    movie->setWeeksLeft(4);
    marketing = &open<MarketingScreen>("Marketing", movie->movieID);
    marketing->chooseRelease(1);
    EXPECT_EQ(movie->weeksLeft, 4);
}

TEST_F(MarketingScreenTest, AnUnknownMovieDrawsNothing) {
    // The same screen object showed "Nightfall" until now, so the checks also prove that the old
    // cards and figures are cleared.
    engine.screenManager.openScreen("Marketing", "NOSUCH");
    frames(1);
    EXPECT_FALSE(marketing->hasMovie());
    EXPECT_EQ(marketing->campaignCount(), 0u);
    EXPECT_EQ(marketing->getInfoPanel().data.text("Stats/Total"), "");
    const double cash = player().cash;
    // Index 0 is a valid campaign for a known movie; here it is the absent movie that makes it an
    // invalid target.
    marketing->buy(0);
    EXPECT_EQ(popupMessage(), MarketingScreen::INVALID_TARGET);
    EXPECT_EQ(player().cash, cash);
}

}  // namespace
}  // namespace backlot
