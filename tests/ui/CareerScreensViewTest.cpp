// A career played in the window: a scenario founded, weeks simulated from the main screen until a
// milestone is announced, the year's review and the scenario's result on the Career screen, then
// retiring to the summary (with the awards won) and the Hall of Fame. Drawn offscreen with no QML
// warning allowed, with screenshots in both themes and at the largest text size.
#include <gtest/gtest.h>

#include <algorithm>

#include <QQuickItem>

#include "UiTestSupport.h"
#include "actions/MainSimulation.h"
#include "career/CareerFigures.h"
#include "career/HallOfFame.h"
#include "core/Founding.h"
#include "core/Limits.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/popups/Popup.h"
#include "ui/screens/CareerScreen.h"
#include "ui/screens/CareerSummaryScreen.h"
#include "ui/screens/MainGameScreen.h"
#include "ui/screens/NewGameScreen.h"

namespace backlot {
namespace {

class CareerScreensViewTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showWindow());
        GameManager& gm = engine.gameManager;
        Rand::seed(3);
        gm.founding = Founding{.rules = Founding::Rules::Classic, .worldSeed = 3, .scenario = "franchise"};
        ASSERT_TRUE(test::foundGame(gm, "Career", test::drawnLogo()));
        for (const char* key : {"MainGame"}) gm.gameInfo.checkHelpScreen(key);
        // The rival rules make the player's decisions, so the studio releases films unattended.
        gm.gameInfo.autoplay = true;
        engine.screenManager.openScreen("Main Game");
        frames(2);
        engine.popupManager.ClearPopupQueue();
    }
    void TearDown() override {
        engine.gameManager.gameInfo.autoplay = false;
        EXPECT_EQ(test::takeWarnings(), QStringList());
    }
    template <class Screen>
    Screen& current() {
        auto* screen = dynamic_cast<Screen*>(engine.screenManager.getScreen(engine.screenManager.getCurrentScreen()));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The screen as it is, in the light and dark themes and at the largest text size, scrolled to the
    // item at `reveal` when one is named.
    void shots(const QString& name, const QString& reveal = {}) {
        const double largest = *std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end());
        ThemeSwitch& themes = engine.themes;
        const auto take = [&](const QString& file) {
            if (!reveal.isEmpty()) {
                frames(2);
                QQuickItem* item = ScriptPlayer::find(engine.window()->contentItem(), reveal);
                ASSERT_NE(item, nullptr) << reveal.toStdString();
                ScriptPlayer::reveal(item);
            }
            shot(file, 6);
        };
        for (const bool dark : {false, true}) {
            if ((themes.theme() == "Dark") != dark) themes.toggleTheme();
            take(name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")));
            engine.setTextScale(largest);
            take(name + (dark ? QStringLiteral("_dark_large") : QStringLiteral("_light_large")));
            engine.setTextScale(1.0);
        }
        if (themes.theme() == "Dark") themes.toggleTheme();
    }
};

TEST_F(CareerScreensViewTest, FromAScenarioThroughAMilestoneAndAReviewToTheSummary) {
    GameManager& gm = engine.gameManager;
    auto& hub = current<MainGameScreen>();
    EXPECT_TRUE(hub.careerLine().startsWith(QStringLiteral("Year 1 goals: ")));
    EXPECT_EQ(hub.milestoneNote(), QString());
    // Week by week from the main screen until the first milestone is announced there.
    for (int week = 0; week < 60 && hub.milestoneNote().isEmpty(); ++week) {
        hub.press(QStringLiteral("Single"));
        ASSERT_TRUE(idle());
        engine.popupManager.ClearPopupQueue();
        frames(1);
    }
    ASSERT_EQ(hub.milestoneNote(), QStringLiteral("Milestone: Opening Night"));
    ASSERT_TRUE(gm.career.hasEarned("first-release"));
    shots(QStringLiteral("career_milestone_note"));
    // The next week brings no new milestone, and the note goes.
    const std::size_t earned = gm.career.milestones.size();
    hub.press(QStringLiteral("Single"));
    ASSERT_TRUE(idle());
    engine.popupManager.ClearPopupQueue();
    if (gm.career.milestones.size() == earned) {
        EXPECT_EQ(hub.milestoneNote(), QString());
    }

    // The years go by until the franchise's third film wins the scenario.
    for (int week = 0; week < 8 * Limits::WEEKS_PER_YEAR && gm.career.scenario->status == Scenario::Status::Running; ++week)
        MainSimulation::simulateWeek(gm);
    ASSERT_EQ(gm.career.scenario->status, Scenario::Status::Won);
    ASSERT_TRUE(gm.career.lastReview.has_value());
    EXPECT_GT(gm.career.goalsMetInAll(), 0);

    engine.screenManager.openScreen("Career");
    frames(2);
    auto& career = current<CareerScreen>();
    EXPECT_EQ(career.scenario().value(QStringLiteral("status")).toString().left(3), QStringLiteral("Won"));
    EXPECT_EQ(career.review().value(QStringLiteral("year")).toInt(), gm.career.lastReview->year);
    shots(QStringLiteral("career_screen"));

    // A win at the show of the small films for the first film's director, so the summary names it.
    const Movie* first = gm.movieManager.getMovie(gm.gameInfo.studio->movies.front());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->director.has_value());
    const std::size_t winsBefore = CareerFigures::wins(gm).size();
    AwardInfo* win = gm.awardManager.giveAward(3, AwardInfo::Category::Directing, first->director->personID, first->movieID);
    ASSERT_NE(win, nullptr);
    win->setStatus(AwardInfo::Status::Winner);

    // Retiring asks first; cancelling keeps the career.
    career.retire();
    ASSERT_NE(engine.popupManager.GetPopup(), nullptr);
    shots(QStringLiteral("career_retire"));
    engine.popupManager.GetPopup()->press(0);
    frames(1);
    EXPECT_FALSE(gm.career.ended());
    career.retire();
    engine.popupManager.GetPopup()->press(1);
    frames(2);
    ASSERT_TRUE(gm.career.ended());
    EXPECT_EQ(gm.career.ending->reason, Career::End::ScenarioOver);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Career Summary");
    auto& summary = current<CareerSummaryScreen>();
    EXPECT_EQ(summary.score(), QStringLiteral("Final score %1").arg(gm.career.ending->score));
    EXPECT_FALSE(summary.films().isEmpty());
    EXPECT_EQ(summary.charts().size(), 3);
    // Every win is listed by its title, oldest first.
    const QVariantList awards = summary.awards();
    ASSERT_EQ(static_cast<std::size_t>(awards.size()), winsBefore + 1);
    const Person* director = gm.personManager.getPerson(first->director->personID);
    ASSERT_NE(director, nullptr);
    const QVariantMap expected{
        {QStringLiteral("title"), QStringLiteral("Best Director at the Shoestring")},
        {QStringLiteral("detail"), QStringLiteral("Year %1 · \"%2\" · %3")
                                       .arg(win->year)
                                       .arg(QString::fromStdString(first->getName()), QString::fromStdString(director->getName()))}};
    EXPECT_TRUE(awards.contains(expected)) << awards.size();
    for (qsizetype i = 1; i < awards.size(); ++i)
        EXPECT_LE(awards[i - 1].toMap().value(QStringLiteral("detail")).toString().section(' ', 1, 1).toInt(),
                  awards[i].toMap().value(QStringLiteral("detail")).toString().section(' ', 1, 1).toInt());
    shots(QStringLiteral("career_summary"));
    shots(QStringLiteral("career_summary_awards"), QStringLiteral("Career Summary/Awards"));
    // The ended career was saved with the game.
    auto other = HallOfFame::list(gm.fileManager);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other.front().score, gm.career.ending->score);
    summary.openHallOfFame();
    frames(2);
    shots(QStringLiteral("career_hall_of_fame"));
}

TEST_F(CareerScreensViewTest, NewStudioDescribesTheChosenScenario) {
    engine.screenManager.openScreen("Start Game");
    frames(2);
    auto& start = current<NewGameScreen>();
    EXPECT_EQ(start.startIndex(), 0);
    EXPECT_TRUE(start.startText().startsWith(QStringLiteral("Your studio, your cash")));
    shots(QStringLiteral("career_new_studio_free"), QStringLiteral("Start Game/ScenarioText"));
    start.setStartIndex(static_cast<int>(Scenario::Id::RivalRace) + 1);
    start.setWorldIndex(1);
    EXPECT_TRUE(start.startText().startsWith(QString::fromUtf8(Scenario::info(Scenario::Id::RivalRace).start.data())));
    shots(QStringLiteral("career_new_studio_scenario"));
    // Out-of-range choices are ignored.
    start.setStartIndex(99);
    EXPECT_EQ(start.startIndex(), static_cast<int>(Scenario::Id::RivalRace) + 1);
}

}  // namespace
}  // namespace backlot
