// The spec script market: the offer of the spec-script studio (newest first, five a page), the
// confirmation, the purchase and its refusals.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "studios/Studio.h"
#include "ui/framework/CardView.h"
#include "ui/screens/SpecScriptScreen.h"

namespace backlot {
namespace {

// Plays the script market from the player's side: a test puts scripts up under the spec-script
// studio, opens the screen, reads its cards and answers its popups, then checks who owns the
// script and where the money went. Everything lives in the fixture's engine, so the records and
// the screen see the same state. SetUp() gives the player a studio with 100 in cash but no
// spec-script studio; the first addScript() creates that one. Scripts added while the market is
// open call for initialize() or a fresh visit before the cards are read.
class SpecScriptScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        engine.gameManager.gameInfo.checkHelpScreen("SpecScript");  // the first-visit help is not in the way
        Studio record;
        record.setCash(100);
        player = engine.gameManager.studioManager.addStudio(record);
        engine.gameManager.gameInfo.setStudio(player);
    }
    // Finds the spec-script studio or creates it on first use, so a test that has not called this
    // yet runs without one. The reference is to the record the manager returned, not to the local
    // one.
    Studio& specStudio() {
        if (Studio* spec = engine.gameManager.studioManager.getStudio(StudioManager::SPEC_ID)) return *spec;
        Studio record;
        record.setID(StudioManager::SPEC_ID);
        return *engine.gameManager.studioManager.addStudio(record);
    }
    // A script of the spec-script studio with a writer's review (none for -1).
    Movie& addScript(const std::string& name, int review = 70, MovieStage::Stage stage = MovieStage::Stage::Casting) {
        // Ownership is written on both sides: the movie carries the studio's ID and, at the end,
        // the studio lists the movie's ID.
        Movie* movie = engine.gameManager.movieManager.createMovie(name);
        movie->setStudioID(StudioManager::SPEC_ID);
        movie->updateStage(stage);
        // The writer is absent until this assignment. A script left without one shows "N/A" as its
        // review and costs Movie::UNWRITTEN_PRICE.
        if (review >= 0) {
            movie->writer = Contract("W" + name, 2, 0);
            movie->writer->setReview(review);
        }
        specStudio().addMovie(movie->movieID);
        return *movie;
    }
    SpecScriptScreen& openMarket() { return open<SpecScriptScreen>("Buy Scripts"); }
    std::vector<std::string> shownNames(SpecScriptScreen& screen) {
        std::vector<std::string> names;
        // Rows are positions on the current page, not in the whole offer; hidden ones are skipped,
        // so a last page with one script gives one name.
        for (std::size_t row = 0; row < PagedCards::PAGE_SIZE; ++row)
            if (screen.getMovies().isShown(row)) names.push_back(screen.getMovies().card(row).data.text("Name"));
        return names;
    }
    double cost(const Movie& movie) { return movie.getCost(engine.gameManager); }

    Studio* player = nullptr;
};

TEST_F(SpecScriptScreenTest, NothingOnOfferShowsTheEmptyList) {
    SpecScriptScreen& none = openMarket();  // no spec-script studio at all
    EXPECT_TRUE(none.getMovies().isEmpty());
    EXPECT_FALSE(none.getMovies().getPagination().previousEnabled());
    EXPECT_FALSE(none.getMovies().getPagination().nextEnabled());
    EXPECT_EQ(none.helpText().toStdString(), SpecScriptScreen::HELP);

    // Scripts still being written, or already filming, are not on offer.
    addScript("Unwritten", -1, MovieStage::Stage::Script);
    addScript("Rolling", 70, MovieStage::Stage::Filming);
    // The scripts came after the screen was opened, so the offer is rebuilt here. The studio
    // exists by now: the list is empty because of the stages, no longer for want of a studio.
    none.initialize();
    EXPECT_TRUE(none.getMovies().isEmpty());
}

TEST_F(SpecScriptScreenTest, NewestFirstFiveAPageAndThePageSurvivesTheHistory) {
    addScript("S1", 85);
    addScript("S2", -1);  // no writer: "N/A"
    for (int i = 3; i <= 5; ++i) addScript("S" + std::to_string(i));
    SpecScriptScreen* market = &openMarket();
    EXPECT_EQ(shownNames(*market), (std::vector<std::string>{"S5", "S4", "S3", "S2", "S1"}));
    EXPECT_FALSE(market->getMovies().getPagination().nextEnabled());  // exactly five: one page
    // Newest first, so S2 of five stands at row 5 - 2 = 3 and S1 at row 4.
    const CardData& unwritten = market->getMovies().card(3).data;
    EXPECT_EQ(unwritten.text("Review"), "N/A");
    EXPECT_EQ(unwritten.text("Cost"), Helper::formatMoney(Movie::UNWRITTEN_PRICE));
    const Movie& first = *engine.gameManager.movieManager.getMovie(market->getOffer().back());
    EXPECT_EQ(market->getMovies().card(4).data.text("Review"), "85");
    EXPECT_EQ(market->getMovies().card(4).data.text("Cost"), Helper::formatMoney(cost(first)));

    addScript("S6");
    engine.screenManager.openScreen("Studios");
    market = &openMarket();
    EXPECT_EQ(shownNames(*market).front(), "S6");
    ASSERT_TRUE(market->getMovies().getPagination().nextEnabled());
    market->getMovies().getPagination().next();
    EXPECT_EQ(shownNames(*market), (std::vector<std::string>{"S1"}));
    EXPECT_TRUE(market->getMovies().getPagination().previousEnabled());
    EXPECT_FALSE(market->getMovies().getPagination().nextEnabled());

    engine.screenManager.openScreen("Studio Stats");
    frames(1);
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Buy Scripts");
    // Coming back through the history keeps page 1, still on the same screen object.
    EXPECT_EQ(market->getMovies().getPage(), 1);
    market->getMovies().getPagination().previous();
    EXPECT_EQ(shownNames(*market).size(), 5u);
}

TEST_F(SpecScriptScreenTest, RowsSayWhatKindOfMovieAndWhichRolesAreOpen) {
    Movie& script = addScript("Ridgeback");
    script.setGenre(MovieGenre::Genre::Drama);
    script.setType(MovieType::Type::Comedy);
    script.setRating(MovieRating::Rating::R);
    struct Case {
        std::vector<Cast::Role> open;
        bool leadFilled;
        const char* roles;
    };
    SpecScriptScreen& market = openMarket();
    // The second case gives the roles out of order and one twice: the text groups them with counts
    // and puts Lead first.
    for (const Case& c : {Case{{}, false, "Roles to cast: none"},
                          Case{{Cast::Role::Supporting, Cast::Role::Lead, Cast::Role::Supporting}, false,
                               "Roles to cast: 1 Lead, 2 Supporting"},
                          Case{{Cast::Role::Supporting}, true, "Roles to cast: 1 Supporting"}}) {
        // One script serves all three cases. Without the clearing, the third would still hold the
        // second's roles and count 3 Supporting and an open Lead.
        script.cast.clear();
        for (const Cast::Role role : c.open) script.addRole(role);
        if (c.leadFilled) script.cast.emplace_back("A1", 1, 0, Cast::Role::Lead);
        market.initialize();
        const CardData& row = market.getMovies().card(0).data;
        EXPECT_EQ(row.text("Details"), MovieGenre::getGenreName(MovieGenre::Genre::Drama) + " \u00B7 " +
                                           MovieType::getTypeName(MovieType::Type::Comedy) + " \u00B7 " +
                                           MovieRating::getRatingName(MovieRating::Rating::R));
        EXPECT_EQ(row.text("Roles"), c.roles);
    }
}

TEST_F(SpecScriptScreenTest, BuyingAsksThenMovesTheScriptToThePlayer) {
    Movie& script = addScript("Paper Moon", 90);
    addScript("Other");
    const double price = cost(script);
    const double specCash = specStudio().cash;
    player->setCash(price);  // exactly enough
    SpecScriptScreen& market = openMarket();
    ASSERT_EQ(market.getMovies().card(1).data.text("Name"), "Paper Moon");

    ASSERT_TRUE(market.getMovies().card(1).data.press("Buy"));
    EXPECT_EQ(popupTemplate(), "Spec Script");
    EXPECT_EQ(popupTitle(), "Buy Spec Script");
    EXPECT_EQ(popupMessage(), "Are you sure you want to buy Paper Moon for " + Helper::formatMoney(price));
    ASSERT_TRUE(pressPopup("CANCEL"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(script.studioID, StudioManager::SPEC_ID);

    market.getMovies().card(1).data.press("Buy");
    ASSERT_TRUE(pressPopup("BUY"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupTitle(), "Success");
    EXPECT_EQ(popupMessage(), "You successfully bought Paper Moon");
    EXPECT_EQ(script.studioID, player->studioID);
    EXPECT_DOUBLE_EQ(player->cash, 0);
    // The price goes to the seller: what the player loses, the spec-script studio gains.
    EXPECT_DOUBLE_EQ(specStudio().cash, specCash + price);
    EXPECT_EQ(market.getOffer().size(), 1u);
    EXPECT_EQ(market.getSpecScript(), "");
}

TEST_F(SpecScriptScreenTest, RefusalsKeepTheOffer) {
    Movie& dear = addScript("Too Dear", 95);
    // Just under the price; the purchase test covers the other side of the limit, where cash equal
    // to the price is enough.
    player->setCash(cost(dear) - 0.001);
    SpecScriptScreen& market = openMarket();
    market.buyPopup(dear.movieID);
    ASSERT_TRUE(pressPopup("BUY"));
    EXPECT_EQ(popupTemplate(), "Error");
    EXPECT_EQ(popupTitle(), "Error");
    EXPECT_EQ(popupMessage(), "There was the following error: You do not have enough cash to buy this script");
    EXPECT_EQ(dear.studioID, StudioManager::SPEC_ID);
    EXPECT_EQ(market.getOffer().size(), 1u);
    ASSERT_TRUE(pressPopup("OK"));

    // Confirming without a script chosen, or after it was sold elsewhere.
    market.buyMovie();
    // This call finds no script, so the refusal above has also cleared the choice. The message
    // comes without the "There was the following error" lead-in.
    EXPECT_EQ(popupMessage(), "Could not find the script you are attempting to buy");
    pressPopup("OK");
    market.buyPopup("nosuch");
    EXPECT_EQ(popup(), nullptr);
    market.buyPopup(dear.movieID);
    // The owner changes while the confirmation is open, so ownership has to be checked at BUY and
    // not just when the popup opens.
    dear.setStudioID("RIVAL1");
    ASSERT_TRUE(pressPopup("BUY"));
    EXPECT_EQ(popupMessage(), "There was the following error: This is not a valid spec script");
}

TEST_F(SpecScriptScreenTest, BuyingTheLastScriptOfTheLastPageShowsTheNewLastPage) {
    for (int i = 1; i <= 6; ++i) addScript("S" + std::to_string(i), 60);
    SpecScriptScreen& market = openMarket();
    // Page 1 holds S1 alone. Buying it leaves five scripts, one full page, so the screen has to
    // fall back to page 0 rather than stay on a page that no longer exists.
    market.getMovies().getPagination().next();
    ASSERT_EQ(shownNames(market), (std::vector<std::string>{"S1"}));
    market.getMovies().card(0).data.press("Buy");
    ASSERT_TRUE(pressPopup("BUY"));
    EXPECT_EQ(popupMessage(), "You successfully bought S1");
    EXPECT_EQ(market.getMovies().getPage(), 0);
    EXPECT_EQ(shownNames(market).size(), 5u);
    EXPECT_FALSE(market.getMovies().getPagination().nextEnabled());
    EXPECT_FALSE(market.getMovies().getPagination().previousEnabled());
}

}  // namespace
}  // namespace backlot
