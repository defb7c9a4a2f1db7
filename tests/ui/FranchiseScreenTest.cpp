// The franchise screen: its panel, its movies five a page, its awards newest first, and an owner that
// no longer exists.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "ui/framework/CardView.h"
#include "ui/screens/FranchiseScreen.h"

namespace backlot {
namespace {

// Builds one studio that owns one franchise, opens the franchise screen on it and compares the
// cards with the stored records. Records refer to each other by ID in both directions, so the
// helpers write both ends of each link. Tests put in movies and awards first and open the screen
// afterwards, since its lists are checked as opening leaves them. The last test breaks the link to
// the owner, and then the franchise ID itself, to see what is still drawn.
class FranchiseScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        GameManager& gm = engine.gameManager;
        gm.gameInfo.checkHelpScreen("Franchise");
        Studio record;
        record.updateLogo(StudioLogo("Owner", 0, 0, 0, 0, 0, 0, 0, 0, 0));
        // The local record ends with SetUp, so the ID and all later changes go through the pointer
        // the manager returns.
        owner = gm.studioManager.addStudio(record);
        franchise = gm.franchiseManager.createFranchise("Lantern Saga");
        franchise->setStudioID(owner->studioID);
        franchise->setPopularity(35);
        owner->addFranchise(franchise->franchiseID);
    }
    // Ties the movie to the studio and the franchise from both sides. Without grosses the movie
    // has no box office entries; each gross given adds one, in order.
    Movie& addMovie(const std::string& name, MovieStage::Stage stage, std::vector<double> grosses = {}) {
        Movie* movie = engine.gameManager.movieManager.createMovie(name);
        movie->setStudioID(owner->studioID);
        movie->setFranchiseID(franchise->franchiseID);
        movie->updateStage(stage);
        for (double gross : grosses) movie->addBoxOffice(gross);
        owner->addMovie(movie->movieID);
        franchise->addMovie(movie->movieID);
        return *movie;
    }
    AwardInfo& addAward(const Movie& movie, int year) {
        auto record = std::make_unique<AwardInfo>();
        record->create(0, "", movie.movieID, year, AwardInfo::Status::Nomination, AwardInfo::Category::Picture);
        // The reference is taken before the move, which leaves the pointer null. The award itself
        // stays at the same address when its ownership passes on.
        AwardInfo& stored = *record;
        EXPECT_TRUE(engine.gameManager.awardManager.addAward(std::move(record)));
        engine.gameManager.awardManager.updateAwardLists(stored);
        return stored;
    }
    FranchiseScreen& openFranchise() { return open<FranchiseScreen>("Franchise", franchise->franchiseID); }

    Studio* owner = nullptr;
    Franchise* franchise = nullptr;
};

TEST_F(FranchiseScreenTest, AnUnreleasedFirstMovie) {
    addMovie("Lantern", MovieStage::Stage::Filming);
    FranchiseScreen& screen = openFranchise();
    const CardData& panel = screen.getPanel().data;
    EXPECT_EQ(panel.text("Name"), "Lantern Saga");
    // The filming movie is not counted in this figure, yet it does get a card: the panel says 0
    // while the ID list below holds 1.
    EXPECT_EQ(panel.text("Movies"), "0");
    EXPECT_EQ(panel.text("BoxOffice"), Helper::formatMoney(0));
    EXPECT_EQ(panel.text("Awards"), "0");
    EXPECT_EQ(panel.text("Popularity"), "35");
    EXPECT_FALSE(screen.getPanel().logo.empty());
    EXPECT_EQ(screen.getMovieIDs().size(), 1u);
    EXPECT_TRUE(screen.getMovies().isShown(0));
    EXPECT_FALSE(screen.getMovies().isShown(1));
    EXPECT_TRUE(screen.getAwards().isEmpty());
    EXPECT_EQ(screen.helpText().toStdString(), FranchiseScreen::HELP);

    // The owner's logo opens the owner.
    ASSERT_TRUE(screen.getPanel().data.press("Logo"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Studio");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), owner->studioID);
}

TEST_F(FranchiseScreenTest, SixMoviesOnTwoPagesAndAwardsNewestFirst) {
    std::vector<Movie*> made;
    for (int i = 0; i < 6; ++i) made.push_back(&addMovie("Part " + std::to_string(i), MovieStage::Stage::Done, {2.0 * i}));
    // The older award goes in first, so newest first cannot come out of plain insertion order.
    const AwardInfo& first = addAward(*made[0], 2);
    const AwardInfo& last = addAward(*made[5], 4);
    FranchiseScreen& screen = openFranchise();
    EXPECT_EQ(screen.getPanel().data.text("Movies"), "6");
    EXPECT_EQ(screen.getPanel().data.text("Awards"), "2");
    // Sorts a copy, which leaves the franchise's own list as it was. The expected order is thus
    // whatever the movie manager's sort gives.
    std::vector<std::string> sorted = franchise->movies;
    engine.gameManager.movieManager.sort(sorted);
    EXPECT_EQ(screen.getMovieIDs(), sorted);
    EXPECT_EQ(screen.getAwardIDs(), (std::vector<std::string>{last.awardID, first.awardID}));
    EXPECT_EQ(screen.getAwards().card(0).data.text("Year"), "Year 4");

    PagedCards& movies = screen.getMovies();
    EXPECT_FALSE(movies.getPagination().previousEnabled());
    // Pages count from 0. With five cards a page, the sixth movie, sorted[5], is card 0 of page 1,
    // and nothing follows it.
    movies.getPagination().next();
    EXPECT_EQ(movies.getPage(), 1);
    EXPECT_EQ(movies.card(0).data.text("Name"), engine.gameManager.movieManager.getMovie(sorted[5])->getName());
    EXPECT_FALSE(movies.isShown(1));
    EXPECT_FALSE(movies.getPagination().nextEnabled());
    movies.getPagination().previous();
    EXPECT_EQ(movies.getPage(), 0);
    EXPECT_TRUE(movies.isShown(4));
    // The awards have a page of their own, which turning the movie pages must not move.
    EXPECT_EQ(screen.getAwards().getPage(), 0);
}

TEST_F(FranchiseScreenTest, AnUnknownOwnerOrFranchiseDrawsNoLists) {
    addMovie("Orphan", MovieStage::Stage::Done, {5});
    // Just the franchise's owner ID is broken. The movie still exists and is still listed by the
    // franchise, so the empty list below follows from the missing owner.
    franchise->setStudioID("GONE00");
    FranchiseScreen* screen = &openFranchise();
    EXPECT_EQ(screen->getPanel().data.text("Studio"), "N/A");
    EXPECT_TRUE(screen->getPanel().logo.empty());
    EXPECT_FALSE(screen->getPanel().data.hasHandler("Logo"));
    EXPECT_TRUE(screen->getMovies().isEmpty());

    // With no franchise at all the name is empty, unlike the "N/A" shown for a missing owner.
    screen = &open<FranchiseScreen>("Franchise", "nosuch");
    EXPECT_EQ(screen->getFranchise(), nullptr);
    EXPECT_EQ(screen->getPanel().data.text("Name"), "");
    EXPECT_TRUE(screen->getMovies().isEmpty());
    EXPECT_TRUE(screen->getAwards().isEmpty());
}

}  // namespace
}  // namespace backlot
