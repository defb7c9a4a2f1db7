// The awards screen: its starting choice from the screen value and the tabs, the nominee rows, the
// category pager that wraps, and the choices that the history brings back.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "people/Person.h"
#include "simulation/AwardInfo.h"
#include "ui/cards/AwardCards.h"
#include "ui/screens/AwardsScreen.h"

namespace backlot {
namespace {

using Category = AwardInfo::Category;
using Status = AwardInfo::Status;

// Starts each test with one movie, one actor and an empty award registry, plus shortcuts to file a
// record and to open the screen with a value. The years, rows and titles a test expects therefore
// follow from the records it files itself.
class AwardsScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        GameManager& gm = engine.gameManager;
        gm.gameInfo.checkHelpScreen("Awards");
        gm.awardManager.clearAwards();
        movie = gm.movieManager.createMovie("The Tin Lantern");
        movie->setGenre(MovieGenre::Genre::Western);
        actor = gm.personManager.createRandom(Person::Type::Actor, 40);
    }
    // Files a record for the fixture's movie and returns a reference to it. The reference is taken
    // before the move and stays valid after it, because moving the unique_ptr passes on ownership
    // without moving the record. An empty personID suits an award that goes to the picture itself.
    AwardInfo& give(int show, Category category, int year, Status status, const std::string& personID = {}) {
        auto record = std::make_unique<AwardInfo>();
        record->create(show, personID, movie->movieID, year, status, category);
        AwardInfo& stored = *record;
        EXPECT_TRUE(engine.gameManager.awardManager.addAward(std::move(record)));
        return stored;
    }
    AwardsScreen& openAwards(const std::string& value = {}) { return open<AwardsScreen>("Awards", value); }
    std::string formalName(int show) { return engine.gameManager.awardManager.getAward(show)->formalName; }

    Movie* movie = nullptr;
    Person* actor = nullptr;
};

TEST_F(AwardsScreenTest, NoRecordsAtAll) {
    AwardsScreen& screen = openAwards();
    EXPECT_EQ(screen.getAwardShow(), 0);
    EXPECT_EQ(screen.getCategory(), 0);
    // With no records the year list still has one entry, year 2, so the title has a year to show.
    EXPECT_EQ(screen.getYear(), 2);
    EXPECT_EQ(screen.getYears(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(screen.categoryName().toStdString(), "Best Picture");
    EXPECT_EQ(screen.shownRows(), 0);
    EXPECT_GE(screen.rowCount(), AwardsScreen::MIN_ROWS);
    EXPECT_EQ(screen.showNames().size(), 5);
    EXPECT_EQ(screen.getPanel().data.text("Title"), formalName(0) + " - Year 2");
    EXPECT_EQ(screen.getPanel().data.text("Description"), engine.gameManager.awardManager.getAward(0)->description);
    EXPECT_EQ(screen.helpText().toStdString(), AwardsScreen::HELP);
}

TEST_F(AwardsScreenTest, TheScreenValueChoosesShowCategoryAndYear) {
    GameManager& gm = engine.gameManager;
    gm.gameInfo.setWeek(48 * 7 + 3);  // year 7
    // The three records span two shows, yet their years form one list: 3, 4, 5. Year 5 therefore
    // has index 2 in the cases below, even for show 4, which has no record at all. Year 7 is not
    // in the list, and the index then falls back to 0.
    give(3, Category::Writing, 5, Status::Nomination, actor->personID);
    give(3, Category::Writing, 4, Status::Winner, actor->personID);
    give(1, Category::Picture, 3, Status::Winner);
    struct Case {
        const char* value;
        int show, category, year, yearIndex, rows;
    };
    const Case cases[] = {
        {"3|6|5", 3, 6, 5, 2, 1},  // an award card
        {"3|6", 3, 6, 7, 0, 0},    // the current year, which has no records yet
        {"1", 1, 0, 7, 0, 0},      // a main-screen task
        {"", 0, 0, 3, 0, 0},       // nothing: the earliest year
        {"9|42|5", 4, 6, 5, 2, 0}, // out of range: the last show and category
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Leaves the awards screen first, so each case enters it afresh with its own value.
        engine.screenManager.openScreen("Studios");
        AwardsScreen& screen = openAwards(c.value);
        EXPECT_EQ(screen.getAwardShow(), c.show);
        EXPECT_EQ(screen.getCategory(), c.category);
        EXPECT_EQ(screen.getYear(), c.year);
        EXPECT_EQ(screen.yearIndex(), c.yearIndex);
        EXPECT_EQ(screen.shownRows(), c.rows);
    }
}

TEST_F(AwardsScreenTest, LatestJumpsToTheShowsLatestYearWithResultsAndKeepsTheEarliestStart) {
    give(0, Category::Picture, 2, Status::Winner);
    give(0, Category::Picture, 4, Status::Nomination);
    give(3, Category::Writing, 6, Status::Winner, actor->personID);  // another show's later year
    AwardsScreen& screen = openAwards();
    EXPECT_EQ(screen.getYear(), 2) << "opened with nothing, the earliest year as before";
    // Looks at the chosen show's records: show 0 ends in year 4, although the registry holds a
    // year 6 for show 3.
    screen.chooseLatestYear();
    EXPECT_EQ(screen.getYear(), 4);
    EXPECT_EQ(screen.shownRows(), 1);
    EXPECT_EQ(screen.getPanel().data.text("Title"), formalName(0) + " - Year 4");
    // A show never held: Latest leaves the year alone.
    screen.chooseShow(2);
    screen.chooseLatestYear();
    EXPECT_EQ(screen.getYear(), 4);
    screen.chooseShow(3);
    // The category is still Best Picture while show 3's record is for writing, so the latest year
    // depends on the show and not on the category.
    screen.chooseLatestYear();
    EXPECT_EQ(screen.getYear(), 6);
}

TEST_F(AwardsScreenTest, NomineeRowsInNominationOrder) {
    GameManager& gm = engine.gameManager;
    Movie* other = gm.movieManager.createMovie("Paper Moon");
    give(0, Category::Picture, 3, Status::Nomination);
    // Built by hand because give() ties its records to the fixture's movie. The winner is filed
    // second and is expected in row 1, which shows that a win does not move a record to the front.
    auto winner = std::make_unique<AwardInfo>();
    winner->create(0, "", other->movieID, 3, Status::Winner, Category::Picture);
    ASSERT_TRUE(gm.awardManager.addAward(std::move(winner)));
    for (int i = 0; i < 5; ++i) give(0, Category::Picture, 3, Status::Nomination);  // seven in all
    give(0, Category::Actor, 3, Status::Winner, actor->personID);

    AwardsScreen& screen = openAwards("0|0|3");
    ASSERT_EQ(screen.shownRows(), 7);
    ASSERT_GE(screen.rowCount(), 7u);
    const CardData& first = screen.row(0).data;
    EXPECT_EQ(first.text("Name"), "The Tin Lantern");
    EXPECT_EQ(first.text("Movie"), "");
    EXPECT_TRUE(first.visible("Logo"));
    EXPECT_FALSE(first.visible("Portrait"));
    const Award* show = gm.awardManager.getAward(0);
    EXPECT_EQ(first.get("Trophy")->image, AwardCards::trophyImage(show->nominationSprite));
    EXPECT_EQ(screen.row(1).data.text("Name"), "Paper Moon");
    EXPECT_EQ(screen.row(1).data.get("Trophy")->image, AwardCards::trophyImage(show->winnerSprite));
    EXPECT_TRUE(first.hasHandler("Card"));

    screen.nextCategory();
    ASSERT_EQ(screen.shownRows(), 1);
    const CardData& person = screen.row(0).data;
    EXPECT_EQ(person.text("Name"), actor->getName());
    EXPECT_EQ(person.text("Movie"), "The Tin Lantern");
    EXPECT_TRUE(person.visible("Portrait"));
    EXPECT_FALSE(person.visible("Logo"));
    EXPECT_EQ(screen.categoryName().toStdString(), "Best Actor");
}

TEST_F(AwardsScreenTest, ThePagerWrapsAndTheHistoryKeepsTheChoices) {
    give(2, Category::Picture, 3, Status::Winner);
    give(2, Category::Writing, 4, Status::Winner);
    AwardsScreen* screen = &openAwards();
    EXPECT_TRUE(screen->getPagination().previousEnabled());
    EXPECT_TRUE(screen->getPagination().nextEnabled());
    // From category 0, previous wraps to 6, the last one, and next from there wraps to 0.
    screen->getPagination().previous();
    EXPECT_EQ(screen->getCategory(), 6);
    EXPECT_EQ(screen->categoryName().toStdString(), "Best Writing");
    screen->getPagination().next();
    EXPECT_EQ(screen->getCategory(), 0);
    screen->getPagination().previous();

    screen->chooseShow(2);
    // Takes an index into the year list, here 3 and 4, so 1 means year 4. An index past the end,
    // such as 7 below, changes nothing.
    screen->chooseYear(1);
    EXPECT_EQ(screen->getYear(), 4);
    EXPECT_EQ(screen->shownRows(), 1);
    EXPECT_EQ(screen->getPanel().data.text("Title"), formalName(2) + " - Year 4");
    screen->chooseYear(7);  // no such entry
    EXPECT_EQ(screen->getYear(), 4);

    // Goes away and comes back through the history. Opened without a value, the screen would start
    // at show 0, category 0 and year 3, so the values checked afterwards must come from the kept
    // choices. The screen object also has to outlive the visit elsewhere, as the old pointer is
    // used again.
    engine.screenManager.openScreen("Studios");
    frames(1);
    engine.screenManager.back();
    frames(1);
    ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Awards");
    EXPECT_EQ(screen->getAwardShow(), 2);
    EXPECT_EQ(screen->getCategory(), 6);
    EXPECT_EQ(screen->getYear(), 4);
    EXPECT_EQ(screen->shownRows(), 1);
}

}  // namespace
}  // namespace backlot
