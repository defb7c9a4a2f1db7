// The festival screen: the films on offer and their order, and the auction: its clock, the player's
// and the rivals' bids, the rivals who drop out, and the sale at the end.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "studios/Studio.h"
#include "ui/framework/CardView.h"
#include "ui/screens/FestivalScreen.h"

namespace backlot {
namespace {

class FestivalScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        engine.gameManager.gameInfo.checkHelpScreen("Festival");
        player = &addStudio("PLAYER", 10);
        engine.gameManager.gameInfo.setStudio(player);
    }
    Studio& addStudio(const std::string& id, double cash) { return *test::addStudio(engine.gameManager, id, cash); }
    Studio& fest() {
        if (Studio* studio = engine.gameManager.studioManager.getStudio(StudioManager::FEST_ID)) return *studio;
        return addStudio(StudioManager::FEST_ID, 0);
    }
    // A judged festival film; with a writer paid 100 and a score below 60 it costs 80, so a rival with
    // enough cash always wants it up to a bid of 48.
    Movie& addFilm(const std::string& name, int review = 50, int awards = 0,
                   MovieStage::Stage stage = MovieStage::Stage::Marketing) {
        Movie* movie = engine.gameManager.movieManager.createMovie(name);
        movie->setStudioID(StudioManager::FEST_ID);
        movie->updateStage(stage);
        movie->setReview(review);
        movie->writer = Contract("W", 100, 0);
        movie->writer->setReview(50);
        for (int i = 0; i < awards; ++i) movie->addAward("A" + std::to_string(i));
        fest().addMovie(movie->movieID);
        return *movie;
    }
    FestivalScreen& openFestival() { return open<FestivalScreen>("Festival"); }
    std::vector<std::string> listed(FestivalScreen& screen) {
        std::vector<std::string> names;
        for (const std::string& id : screen.getMovieIDs())
            names.push_back(engine.gameManager.movieManager.getMovie(id)->getName());
        return names;
    }

    Studio* player = nullptr;
};

TEST_F(FestivalScreenTest, TheFilmsOnOfferAndTheirOrder) {
    FestivalScreen* screen = &openFestival();  // no festival studio
    EXPECT_TRUE(screen->getMovies().isEmpty());
    EXPECT_EQ(screen->helpText().toStdString(), FestivalScreen::HELP);

    addFilm("Bravo", 70, 1);
    addFilm("Alpha", 70, 1);
    addFilm("Best", 40, 3);
    addFilm("Top Score", 90, 1);
    addFilm("Unjudged", 99, 5, MovieStage::Stage::Filming);
    screen->initialize();
    EXPECT_EQ(listed(*screen), (std::vector<std::string>{"Best", "Top Score", "Alpha", "Bravo"}));
    const CardData& row = screen->getMovies().card(0).data;
    EXPECT_EQ(row.text("Name"), "Best");
    EXPECT_EQ(row.text("Review"), "40");
    EXPECT_EQ(row.text("Awards"), "3");
    EXPECT_TRUE(row.hasHandler("Auction"));
}

TEST_F(FestivalScreenTest, NobodyBidsAndTheFilmStays) {
    addStudio("BROKE1", 0);
    Movie& film = addFilm("Lonely");
    FestivalScreen& screen = openFestival();
    ASSERT_TRUE(screen.getMovies().card(0).data.press("Auction"));
    EXPECT_EQ(popupTemplate(), "Auction");
    EXPECT_EQ(popupTitle(), "");
    EXPECT_EQ(popup()->buttonCount(), 0u);
    EXPECT_TRUE(screen.getStudios().empty());  // the broke rival left at once
    EXPECT_EQ(screen.getLeader(), "");
    EXPECT_EQ(screen.getAuction().data.text("Leader"), "No bids yet");
    EXPECT_EQ(screen.getAuction().data.text("Time"), "15.0s");
    EXPECT_EQ(screen.getAuction().data.text("NextBid"), Helper::formatMoney(1));

    frames(10);  // the frame clock runs the auction
    EXPECT_NEAR(screen.getTimeLeft(), 15 - 10 * 0.016, 1e-9);
    for (int i = 0; i < 15 && !screen.getAuctionMovie().empty(); ++i) screen.updateClock(1);
    EXPECT_EQ(screen.getAuctionMovie(), "");
    EXPECT_EQ(screen.getTimeLeft(), -1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(film.studioID, StudioManager::FEST_ID);
    EXPECT_EQ(screen.getMovieIDs().size(), 1u);
}

TEST_F(FestivalScreenTest, ThePlayersBidsAndTheClock) {
    addFilm("Contest");
    FestivalScreen& screen = openFestival();
    screen.getMovies().card(0).data.press("Auction");
    screen.updateClock(3);
    EXPECT_DOUBLE_EQ(screen.getTimeLeft(), 12);
    screen.getAuction().data.press("Bid");
    EXPECT_EQ(screen.getLeader(), "PLAYER");
    EXPECT_DOUBLE_EQ(screen.getCurrentBid(), 1);
    EXPECT_DOUBLE_EQ(screen.getTimeLeft(), 12);  // an early bid leaves the clock alone
    screen.bid();  // not against the player's own bid
    EXPECT_DOUBLE_EQ(screen.getCurrentBid(), 1);

    // A rival takes the lead; with 2.5 seconds left the player's bid buys five again.
    addStudio("RICH01", 1000);
    screen.auctionPopup("other");  // ignored while an auction runs
    EXPECT_EQ(screen.getAuctionMovie(), screen.getMovieIDs().front());
    EXPECT_EQ(screen.getAuction().data.text("Leader"), engine.gameManager.gameInfo.studio->getName(engine.gameManager));
    screen.finishAuction();  // the player buys it for 1
    EXPECT_EQ(screen.lastSaleText(), QString());
    EXPECT_DOUBLE_EQ(player->cash, 9);
    EXPECT_EQ(popupMessage(), "You successfully won Contest for " + Helper::formatMoney(1));
    pressPopup("OK");

    Movie& second = addFilm("Second");
    screen.updateMovies();
    screen.auctionPopup(second.movieID);
    EXPECT_EQ(screen.getLeader(), "RICH01");
    EXPECT_DOUBLE_EQ(screen.getCurrentBid(), 1);
    screen.updateClock(12.5);  // its round finds no other willing rival
    EXPECT_DOUBLE_EQ(screen.getTimeLeft(), 2.5);
    EXPECT_EQ(screen.getLeader(), "RICH01");
    screen.bid();
    EXPECT_EQ(screen.getLeader(), "PLAYER");
    EXPECT_DOUBLE_EQ(screen.getTimeLeft(), 5);
    screen.updateClock(1);  // the rival answers, and its late bid buys five too
    EXPECT_EQ(screen.getLeader(), "RICH01");
    EXPECT_DOUBLE_EQ(screen.getCurrentBid(), 3);
    EXPECT_DOUBLE_EQ(screen.getTimeLeft(), 5);

    // Cash of exactly the next bid is not enough.
    player->setCash(4);
    screen.bid();
    EXPECT_EQ(screen.getLeader(), "RICH01");
    player->setCash(4.5);
    screen.bid();
    EXPECT_EQ(screen.getLeader(), "PLAYER");
    EXPECT_EQ(screen.getAuction().data.text("Cash"), Helper::formatMoney(4.5));
}

TEST_F(FestivalScreenTest, OneWillingRivalRaisesEachRoundAndTheWinnerBuys) {
    addStudio("RICH01", 1000);
    addStudio("BROKE1", 0);
    addStudio("RICH02", 1000);
    Movie& film = addFilm("Prize");
    const double festCash = fest().cash;
    FestivalScreen& screen = openFestival();
    screen.auctionPopup(film.movieID);
    EXPECT_EQ(screen.getStudios(), (std::vector<std::string>{"RICH01", "RICH02"}));
    EXPECT_DOUBLE_EQ(screen.getCurrentBid(), 1);
    const std::string first = screen.getLeader();
    ASSERT_FALSE(first.empty());
    screen.updateClock(1);
    EXPECT_DOUBLE_EQ(screen.getCurrentBid(), 2);
    EXPECT_NE(screen.getLeader(), first);  // the leader sits a round out
    EXPECT_EQ(screen.getStudios().size(), 2u);
    // Each rival's bid sets the clock back to five seconds, so the bidding goes on until the film's cost
    // times the rivals' fresh interest (0.6 to 1.2 of 80) no longer covers the next bid.
    double paid = 0;
    for (int i = 0; i < 200 && !screen.getAuctionMovie().empty(); ++i) {
        paid = screen.getCurrentBid();
        screen.updateClock(1);
    }
    ASSERT_EQ(screen.getAuctionMovie(), "");
    EXPECT_GE(paid, 48);
    EXPECT_LT(paid, 96);
    const Studio* winner = engine.gameManager.studioManager.getStudio(film.studioID);
    ASSERT_NE(winner, nullptr);
    EXPECT_NE(film.studioID, StudioManager::FEST_ID);
    EXPECT_DOUBLE_EQ(fest().cash, festCash + paid);
    EXPECT_DOUBLE_EQ(winner->cash, 1000 - paid);
    EXPECT_EQ(popup(), nullptr);  // no message for a rival's win, only a note on the screen
    EXPECT_EQ(screen.lastSaleText().toStdString(), "Prize went to " + winner->getName(engine.gameManager) + " for $" +
                                                       Helper::formatMoney(paid));
    EXPECT_TRUE(screen.getMovies().isEmpty());
}

}  // namespace
}  // namespace backlot
