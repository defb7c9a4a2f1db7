// The schedule screen: the movies in theaters, the strip of release weeks, the chosen week's
// releases, and what a return through the history keeps.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "ui/framework/CardView.h"
#include "ui/screens/ScheduleScreen.h"

namespace backlot {
namespace {

// Puts staged movies on an emptied calendar, opens the schedule screen and compares its week strip
// and cards with them. Each test adds its movies first and then calls fresh(), since the screen
// gathers them when it opens. Going through the main game makes that a new visit, unlike a return
// through the history, which keeps the chosen week. The cards come in pages, so a movie may have
// to be looked for on more than one.
class ScheduleScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        prefs.setString("Schedule", "true");  // the help was shown on an earlier run
        engine.screenManager.registerScreen<CustomBehaviour>("Movie", QStringLiteral("none.qml"));  // a stand-in
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
        // Only the movies of each test are on the calendar.
        engine.gameManager.movieManager.activeMovies.clear();
    }
    GameManager& gm() { return engine.gameManager; }
    // What `weeksLeft` means depends on the stage: in Marketing it is the wait until the release,
    // with 0 for a movie held back; in Release it is what remains of the run.
    Movie& addMovie(MovieStage::Stage stage, int weeksLeft, const std::string& name = "Untitled") {
        return test::stagedMovie(gm(), *gm().gameInfo.studio, name, stage, weeksLeft);
    }
    ScheduleScreen& fresh() {
        engine.screenManager.openScreen("Main Game");
        frames(1);
        return open<ScheduleScreen>("Movie Schedule");
    }
    // label/count/active of each strip button.
    static std::vector<std::string> strip(const ScheduleScreen& screen) {
        std::vector<std::string> out;
        for (const QVariant& entry : screen.weekButtons()) {
            const QVariantMap b = entry.toMap();
            out.push_back(b["label"].toString().toStdString() + "/" + b["count"].toString().toStdString() +
                          (b["active"].toBool() ? "*" : ""));
        }
        return out;
    }
};

TEST_F(ScheduleScreenTest, NothingShowingNothingScheduled) {
    addMovie(MovieStage::Stage::Marketing, 0);  // held: no release window
    ScheduleScreen& screen = fresh();
    EXPECT_TRUE(screen.getCurrent().isEmpty());
    EXPECT_TRUE(screen.getUpcoming().isEmpty());
    EXPECT_TRUE(screen.weekButtons().isEmpty());
    // The schedule still has one entry although the strip offers no week; CurrentReleaseCards
    // finds the movies in theaters at entry 0.
    EXPECT_EQ(screen.getSchedule().size(), 1u);
}

TEST_F(ScheduleScreenTest, WeeksStripAndTheChosenWeek) {
    addMovie(MovieStage::Stage::Marketing, 3, "Later A");
    addMovie(MovieStage::Stage::Marketing, 1, "Soon");
    addMovie(MovieStage::Stage::Marketing, 3, "Later B");
    addMovie(MovieStage::Stage::Marketing, 0, "Held");
    ScheduleScreen& screen = fresh();
    // The movies were added out of order, yet the nearest week comes first and starts out chosen.
    // Week 2 has no release and gets no button, and the held movie is not counted.
    EXPECT_EQ(strip(screen), (std::vector<std::string>{"Next Week/1 Release*", "In 3 Weeks/2 Releases"}));
    ASSERT_EQ(screen.getUpcoming().shownCards().size(), 1u);
    EXPECT_EQ(screen.getUpcoming().shownCards().front()->data.text("Name"), "Soon");

    screen.chooseWeek(3);
    EXPECT_EQ(strip(screen), (std::vector<std::string>{"Next Week/1 Release", "In 3 Weeks/2 Releases*"}));
    std::vector<std::string> names;
    for (const CardView* card : screen.getUpcoming().shownCards()) names.push_back(card->data.text("Name"));
    // Sorted because the test does not depend on the order of two movies in the same week.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Later A", "Later B"}));

    // A visit to a movie and back keeps the week; a fresh open starts on the nearest one again.
    ASSERT_TRUE(screen.getUpcoming().shownCards().front()->data.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Movie");
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(strip(screen).back(), "In 3 Weeks/2 Releases*");
    fresh();
    EXPECT_EQ(strip(screen).front(), "Next Week/1 Release*");
}

TEST_F(ScheduleScreenTest, CurrentReleaseCards) {
    Movie& closing = addMovie(MovieStage::Stage::Release, 1, "Closing");
    closing.setReleaseWeek(gm().gameInfo.week - 5);
    closing.setReview(64);
    // The latest amount is the weekly figure and the sum is the total: 4.5 and 12 + 4.5 = 16.5.
    for (const double amount : {12.0, 4.5}) closing.addBoxOffice(amount);
    Movie& opening = addMovie(MovieStage::Stage::Release, 6, "Opening");
    // An ID without a studio makes the card show "N/A" as the company.
    opening.setStudioID("NOSUCH");
    opening.setReleaseWeek(gm().gameInfo.week);
    // Five fillers and the two named movies make seven, so a page of five leaves two for the
    // second.
    for (int i = 0; i < 5; ++i) addMovie(MovieStage::Stage::Release, 3, "Filler " + std::to_string(i));
    ScheduleScreen& screen = fresh();
    ASSERT_EQ(screen.getSchedule().at(0).size(), 7u);
    PagedCards& current = screen.getCurrent();
    EXPECT_EQ(current.shownCards().size(), 5u);
    current.getPagination().next();
    EXPECT_EQ(current.shownCards().size(), 2u);

    // The card of `name`, on whichever page it is.
    const auto card = [&screen, &current](const std::string& name) -> const CardData* {
        for (const int page : {0, 1}) {
            // Choosing the page only sets which one is wanted; updateCurrentUI then fills the
            // cards that are searched.
            screen.updateTab("CurrentRelease", page);
            screen.updateCurrentUI();
            for (const CardView* c : current.shownCards())
                if (c->data.text("Name") == name) return &c->data;
        }
        return nullptr;
    };
    // The pointer leads into a card of the page now shown, so its texts are read before the next
    // lookup turns the pages again.
    const CardData* last = card("Closing");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text("WeeksLeft"), "NONE");
    EXPECT_EQ(last->text("Week"), std::to_string(Helper::getWeek(closing.releaseWeek)));
    EXPECT_EQ(last->text("Score"), "64");
    EXPECT_EQ(last->text("Weekly"), Helper::formatMoney(4.5));
    EXPECT_EQ(last->text("BoxOffice"), Helper::formatMoney(16.5));
    const CardData* first = card("Opening");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text("Company"), "N/A");
    // One less than the stored 6, just as the stored 1 of "Closing" reads NONE.
    EXPECT_EQ(first->text("WeeksLeft"), "5");
    // No amount has been added for this movie yet, so both money entries are hidden and do not
    // show a zero.
    EXPECT_FALSE(first->visible("Weekly"));
    EXPECT_FALSE(first->visible("BoxOffice"));
}

}  // namespace
}  // namespace backlot
