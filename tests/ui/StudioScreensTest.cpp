// The studio list's ranking, the studio screen's panel and three paged lists, and the player's
// statistics screen.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "studios/Studio.h"
#include "ui/framework/CardView.h"
#include "ui/screens/StudioListScreen.h"
#include "ui/screens/StudioScreen.h"
#include "ui/screens/StudioStatsScreen.h"

namespace backlot {
namespace {

// Builds small groups of studios with known IDs, cash, movies and awards, opens the studio screens
// on them and compares the cards with orders and sums that can be worked out by hand. addStudio()
// and addMovie() write straight into the engine's managers, which the screens read. Records are
// added before a screen is opened; a test that adds more later opens the screen again and takes
// its pointers anew. Presses on cards are checked by the screen and value they lead to.
class StudioScreensTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override { engine.gameManager.gameInfo.checkHelpScreen("Studio"); }

    Studio& addStudio(const std::string& id, const std::string& name, double cash) {
        Studio record;
        record.setID(id);
        // The name lives in the logo; getName() adds "Studios" to it, so "Poor" is expected as
        // "Poor Studios".
        record.updateLogo(StudioLogo(name, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        record.setCash(cash);
        return *engine.gameManager.studioManager.addStudio(record);
    }
    // A movie of `studio` in `stage` with these weekly grosses and budget (the writer's salary).
    Movie& addMovie(Studio& studio, const std::string& name, MovieStage::Stage stage, std::vector<double> grosses = {},
                    double budget = 1) {
        Movie* movie = engine.gameManager.movieManager.createMovie(name);
        movie->setStudioID(studio.studioID);
        movie->updateStage(stage);
        for (double gross : grosses) movie->addBoxOffice(gross);
        movie->writer = Contract("W", budget, 0);
        studio.addMovie(movie->movieID);
        return *movie;
    }
    std::vector<std::string> names(const std::vector<std::string>& studioIDs) {
        std::vector<std::string> out;
        for (const std::string& id : studioIDs)
            out.push_back(engine.gameManager.studioManager.getStudio(id)->getName(engine.gameManager));
        return out;
    }
};

TEST_F(StudioScreensTest, TheListRanksEveryCompetingStudio) {
    // The spec-script and festival studios have the most cash, and this one the highest gross too,
    // yet neither may appear: they do not compete.
    Studio& spec = addStudio(StudioManager::SPEC_ID, "Spec", 1000);
    addMovie(spec, "Pool", MovieStage::Stage::Done, {500});
    addStudio(StudioManager::FEST_ID, "Fest", 1000);
    // Gross counts first: Poor and Rich made 10 each and lead studios with far more cash, and Rich
    // is ahead on cash, 9 to 5. Honoured, Alpha and Zed have no gross and equal cash; the award
    // lifts Honoured, and the name puts Alpha before Zed although Zed was added first. Mine, with
    // 1 in cash and nothing else, comes last.
    Studio& poor = addStudio("A00001", "Poor", 5);
    addMovie(poor, "Hit", MovieStage::Stage::Done, {10});
    Studio& rich = addStudio("A00002", "Rich", 9);
    addMovie(rich, "Hit Too", MovieStage::Stage::Release, {4, 6});
    addStudio("A00003", "Zed", 100);
    Studio& honoured = addStudio("A00004", "Honoured", 100);
    honoured.addAward("X");
    addStudio("A00005", "Alpha", 100);
    Studio& player = addStudio("A00006", "Mine", 1);
    engine.gameManager.gameInfo.setStudio(&player);

    EXPECT_EQ(names(StudioListScreen::rankedStudios(engine.gameManager)),
              (std::vector<std::string>{"Rich Studios", "Poor Studios", "Honoured Studios", "Alpha Studios",
                                        "Zed Studios", "Mine Studios"}));
    StudioListScreen& list = open<StudioListScreen>("Studios");
    EXPECT_EQ(list.getStudios().card(0).data.text("Name"), "Rich Studios");
    EXPECT_TRUE(list.getStudios().getPagination().nextEnabled());
    ASSERT_TRUE(list.getStudios().card(1).data.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Studio");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), poor.studioID);
}

TEST_F(StudioScreensTest, TheStudioScreenPagesItsListsApart) {
    GameManager& gm = engine.gameManager;
    Studio& empty = addStudio("A00001", "Empty", 3);
    StudioScreen* screen = &open<StudioScreen>("Studio", empty.studioID);
    // Compares addresses: the screen works on the manager's record, not on a copy.
    EXPECT_EQ(screen->getStudio(), &empty);
    EXPECT_EQ(screen->getPanel().data.text("Name"), "Empty Studios");
    EXPECT_EQ(screen->getPanel().data.text("Movies"), "0");
    EXPECT_TRUE(screen->getMovies().isEmpty());
    EXPECT_TRUE(screen->getFranchises().isEmpty());
    EXPECT_TRUE(screen->getAwards().isEmpty());
    EXPECT_EQ(screen->helpText().toStdString(), StudioScreen::HELP);

    Studio& busy = addStudio("A00002", "Busy", 3);
    // Six movies, one more than a page, grossing 1 to 6.
    for (int i = 0; i < 6; ++i) addMovie(busy, "Movie " + std::to_string(i), MovieStage::Stage::Done, {1.0 + i});
    // The less popular franchise is created first, so High on card 0 shows an order by popularity
    // and not by age.
    for (const char* name : {"Low", "High"}) {
        Franchise* franchise = gm.franchiseManager.createFranchise(name);
        franchise->setStudioID(busy.studioID);
        franchise->setPopularity(name[0] == 'H' ? 80 : 20);
        busy.addFranchise(franchise->franchiseID);
    }
    auto first = std::make_unique<AwardInfo>();
    first->create(0, "", busy.movies.front(), 1, AwardInfo::Status::Nomination, AwardInfo::Category::Picture);
    auto second = std::make_unique<AwardInfo>();
    second->create(3, "", busy.movies.back(), 2, AwardInfo::Status::Winner, AwardInfo::Category::Picture);
    // Taken before the moves, which leave the unique_ptrs empty. The records live on in the
    // manager once addAward() has accepted them, and the asserts make sure of that before the
    // pointers are used.
    AwardInfo* older = first.get();
    AwardInfo* newer = second.get();
    ASSERT_TRUE(gm.awardManager.addAward(std::move(first)));
    ASSERT_TRUE(gm.awardManager.addAward(std::move(second)));
    gm.awardManager.updateAwardLists(*older);
    gm.awardManager.updateAwardLists(*newer);

    screen = &open<StudioScreen>("Studio", busy.studioID);
    // Sorts a copy, so the studio's own list keeps its order; the expected order comes from the
    // manager's sort, which the screen has to agree with.
    std::vector<std::string> sorted = busy.movies;
    gm.movieManager.sort(sorted);
    EXPECT_EQ(screen->getMovieIDs(), sorted);
    EXPECT_EQ(screen->getMovies().card(0).data.text("Name"), gm.movieManager.getMovie(sorted[0])->getName());
    EXPECT_EQ(screen->getFranchises().card(0).data.text("Name"), "High");
    // The record of year 2 comes before that of year 1. The panel counts both, the nomination as
    // well as the win.
    EXPECT_EQ(screen->getAwardIDs(), (std::vector<std::string>{newer->awardID, older->awardID}));
    EXPECT_EQ(screen->getPanel().data.text("Awards"), "2");

    // Paging the movies leaves the other lists where they are.
    screen->getMovies().getPagination().next();
    EXPECT_EQ(screen->getMovies().getPage(), 1);
    EXPECT_TRUE(screen->getMovies().isShown(0));
    EXPECT_FALSE(screen->getMovies().isShown(1));
    EXPECT_EQ(screen->getFranchises().getPage(), 0);
    EXPECT_EQ(screen->getTab("Movies"), 1);

    // An award card opens the awards screen on its show, category and year.
    ASSERT_TRUE(screen->getAwards().card(0).data.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Awards");
    // Card 0 is the newer award, created with show 3, category Picture (0) and year 2; these make
    // up the value, joined by bars.
    EXPECT_EQ(engine.screenManager.getCurrentValue(), "3|0|2");
    engine.screenManager.back();
    frames(1);
    // A franchise card opens the franchise; back returns to the studio on the same page.
    ASSERT_TRUE(screen->getFranchises().card(0).data.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Franchise");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), busy.franchises.back());
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentValue(), busy.studioID);
    EXPECT_EQ(screen->getMovies().getPage(), 1);
}

TEST_F(StudioScreensTest, StatisticsOfThePlayersStudio) {
    GameManager& gm = engine.gameManager;
    Studio& player = addStudio("A00001", "Mine", 42);
    gm.gameInfo.setStudio(&player);
    gm.gameInfo.setStartingCash(75);
    addMovie(player, "Filming", MovieStage::Stage::Filming, {}, 30);
    StudioStatsScreen* stats = &open<StudioStatsScreen>("Studio Stats");
    const CardData* card = &stats->getStats().data;
    EXPECT_EQ(card->text("Career/StartingCash"), Helper::formatMoney(75));
    EXPECT_EQ(card->text("Career/Earnings"), Helper::formatMoney(0));
    EXPECT_EQ(card->text("Career/Cash"), Helper::formatMoney(42));
    // The movie still filming does not count, and its budget of 30 without any gross gives no
    // ratio.
    EXPECT_EQ(card->text("Movies/Total"), "0");
    EXPECT_EQ(card->text("Best/Ratio"), "0.0x");
    EXPECT_EQ(card->text("Ratios/2"), "0");
    EXPECT_EQ(card->text("Awards/BestPicture"), "Wins: 0");
    EXPECT_EQ(card->text("Awards/0/Nominations"), "Nominations: 0");
    EXPECT_EQ(stats->getPanel().data.text("Name"), "Mine Studios");

    addMovie(player, "Hit", MovieStage::Stage::Done, {40, 24}, 20);  // 3.2 times its budget
    Movie& big = addMovie(player, "Big", MovieStage::Stage::Done, {70}, 70);
    auto win = std::make_unique<AwardInfo>();
    win->create(4, "", big.movieID, 1, AwardInfo::Status::Winner, AwardInfo::Category::Directing);
    AwardInfo* record = win.get();
    ASSERT_TRUE(gm.awardManager.addAward(std::move(win)));
    gm.awardManager.updateAwardLists(*record);
    // Leaves the screen so that opening it again picks up the new movies and the award.
    engine.screenManager.openScreen("Studios");
    stats = &open<StudioStatsScreen>("Studio Stats");
    card = &stats->getStats().data;
    EXPECT_EQ(card->text("Movies/Total"), "2");
    EXPECT_EQ(card->text("Movies/Independent"), "1");
    EXPECT_EQ(card->text("Movies/Blockbuster"), "1");
    EXPECT_EQ(card->text("Best/Opening"), Helper::formatMoney(70));
    EXPECT_EQ(card->text("Best/Ratio"), "3.2x");
    // Hit's 64 / 20 = 3.2 counts under 3 but not under 4; Big's 70 / 70 = 1 reaches neither.
    EXPECT_EQ(card->text("Ratios/3"), "1");
    EXPECT_EQ(card->text("Ratios/4"), "0");
    // The blockbuster award is the panel's third row.
    EXPECT_EQ(card->text("Awards/2/Name"), gm.awardManager.getAward(4)->formalName);
    EXPECT_EQ(card->text("Awards/2/Wins"), "Wins: 1");
    // One winning record counts as a nomination too. Show 4 stands at row index 2, so rows do not
    // go by show ID.
    EXPECT_EQ(card->text("Awards/2/Nominations"), "Nominations: 1");
    EXPECT_EQ(card->text("Awards/0/Wins"), "Wins: 0");
}

}  // namespace
}  // namespace backlot
