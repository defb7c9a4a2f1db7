// The Contest rules in the window: the rules choice on New Studio, the money panel and loans on Studio
// Stats, the low-cash warning and the bankruptcy summary, drawn offscreen in both themes at the largest
// text size; no QML warning allowed, screenshots under build/screenshots/.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QQuickItem>

#include "UiTestSupport.h"
#include "actions/Borrow.h"
#include "actions/SimulateWeeks.h"
#include "career/HallOfFame.h"
#include "core/Founding.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "rules/ContestFinance.h"
#include "rules/RuleSet.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/popups/Popup.h"
#include "ui/screens/CareerSummaryScreen.h"
#include "ui/screens/MainGameScreen.h"
#include "ui/screens/NewGameScreen.h"
#include "ui/screens/StudioStatsScreen.h"

namespace backlot {
namespace {

// Plays a studio founded under the Contest rules through the real window, from the rules choice to
// a career ended by bankruptcy, dismissal or retirement. Each test sets up its situation by
// writing straight into the game state, drives a screen object or a popup button, then checks the
// game, the current screen and the drawn items. The game is shared by all of these through the
// engine's game manager, so a week started from the main screen has to finish before its results
// are read. Warnings collected on the way fail the test at teardown.
class ContestScreensViewTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showWindow());
        GameManager& gm = engine.gameManager;
        // The founding choices are assigned before foundGame, so that the game is founded under
        // them.
        gm.founding = Founding{.rules = Founding::Rules::Contest, .worldSeed = 4};
        ASSERT_TRUE(test::foundGame(gm, "Contest", test::drawnLogo()));
        for (const char* key : {"MainGame", "Studio"}) gm.gameInfo.checkHelpScreen(key);
        // The largest scale is looked up rather than assumed to be the last entry. It stays set
        // for the whole test, so every screenshot shows the layout at its tightest.
        engine.setTextScale(*std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end()));
    }
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    QQuickItem* item(const QString& path) { return ScriptPlayer::find(engine.window()->contentItem(), path); }
    QString text(const QString& path) {
        QQuickItem* found = item(path);
        // The marker keeps an absent item apart from an empty one: an item without a text property
        // converts to an empty string, while a wrong path gives a text no check expects.
        return found == nullptr ? QStringLiteral("<missing>") : found->property("text").toString();
    }
    // Both themes of `name`.
    void shots(const QString& name) {
        // Dark comes last and is not undone, so the window stays dark afterwards; the next call
        // sets Light again before its first picture.
        for (const char* variant : {"Light", "Dark"}) {
            engine.theme.setVariant(QString::fromLatin1(variant));
            shot(name + (QLatin1String(variant) == QLatin1String("Dark") ? "_dark" : "_light"), 10);
        }
    }
    Popup* popup() { return engine.popupManager.GetPopup(); }
    bool pressPopup(const QString& label) {
        Popup* p = popup();
        // Buttons are pressed by index, so the label is looked up first: with CANCEL, RETIRE,
        // LEAVE, asking for RETIRE presses 1. No popup, or no such label, returns false and
        // presses nothing, which lets a caller's ASSERT_TRUE stop the test.
        if (p == nullptr || !p->labels().contains(label)) return false;
        p->press(static_cast<int>(p->labels().indexOf(label)));
        frames(1);
        return true;
    }
};

TEST_F(ContestScreensViewTest, NewStudioOffersTheRulesWithTheirLines) {
    engine.screenManager.openScreen("Start Game");
    frames(2);
    auto* start = dynamic_cast<NewGameScreen*>(engine.screenManager.getScreen("Start Game"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->rulesIndex(), 0) << "Classic is the default";
    EXPECT_EQ(text(QStringLiteral("Start Game/RulesLine")).toStdString(), RuleSet::description(Founding::Rules::Classic));
    // Index 1 is Contest. The line is read from the drawn item after two frames, so this also
    // covers the screen's update and not just the stored choice.
    start->setRulesIndex(1);
    frames(2);
    EXPECT_EQ(text(QStringLiteral("Start Game/RulesLine")).toStdString(), RuleSet::description(Founding::Rules::Contest));
    QQuickItem* rules = item(QStringLiteral("Start Game/Rules"));
    ASSERT_NE(rules, nullptr);
    shots(QStringLiteral("contest_new_studio"));
}

TEST_F(ContestScreensViewTest, StudioStatsShowsTheLoansAndWarnsOfLowCash) {
    GameManager& gm = engine.gameManager;
    Studio& studio = *gm.gameInfo.studio;
    engine.screenManager.openScreen("Studio Stats");
    frames(2);
    auto* stats = dynamic_cast<StudioStatsScreen*>(engine.screenManager.getScreen("Studio Stats"));
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(stats->contest());
    EXPECT_TRUE(stats->lowCashWarning().isEmpty()) << "75 M covers many weeks";

    // One step is borrowed and the same step repaid, which brings the debt from LOAN_STEP back to
    // exactly 0. The second repayment therefore has nothing to pay off and must be refused with a
    // message.
    stats->borrow();
    EXPECT_DOUBLE_EQ(gm.contest.debt(studio.studioID), StudioStatsScreen::LOAN_STEP);
    stats->repay();
    EXPECT_DOUBLE_EQ(gm.contest.debt(studio.studioID), 0);
    stats->repay();
    ASSERT_NE(popup(), nullptr) << "nothing owed: the refusal is told";
    EXPECT_EQ(popup()->message().toStdString(), "Your studio owes nothing.");
    engine.popupManager.ClearPopupQueue();

    // Nearly broke, the credit line drawn: the warning shows on the panel and on the money panel.
    Borrow(ContestFinance::headroom(gm, studio)).apply(gm);
    // Set after the borrowing, so whatever the loan did to the cash is overwritten and exactly 0.5
    // remains with the credit used up.
    studio.setCash(0.5);
    // Both changes were made behind the screen's back, so it is told to refresh before the
    // warnings are checked.
    stats->updateUI();
    frames(2);
    EXPECT_FALSE(stats->lowCashWarning().isEmpty());
    EXPECT_TRUE(item(QStringLiteral("Studio Stats/MoneyPanel"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("Studio Stats/InfoPanel/LowCash"))->isVisible());
    // An empty string here still proves the item exists, since a missing one would read as the
    // marker text.
    EXPECT_EQ(text(QStringLiteral("Studio Stats/InfoPanel/Rules")), QString());  // a CardValue: its value is drawn inside
    shots(QStringLiteral("contest_studio_stats"));
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    shots(QStringLiteral("contest_main_low_cash"));
}

TEST_F(ContestScreensViewTest, BankruptcyEndsTheGameWithItsSummary) {
    GameManager& gm = engine.gameManager;
    // The debt is written straight into the cash, but the game is over only once the week below
    // has been played and its outcome judged.
    gm.gameInfo.studio->setCash(-1000);
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    auto* hub = dynamic_cast<MainGameScreen*>(engine.screenManager.getScreen("Main Game"));
    ASSERT_NE(hub, nullptr);
    hub->press(QStringLiteral("Single"));
    // The week must have finished before the rules, the career and the popups are read.
    ASSERT_TRUE(idle());
    ASSERT_TRUE(RuleSet::gameOver(gm));
    ASSERT_TRUE(pressPopup(QStringLiteral("OK")));  // the auto-save's result
    // The career ended with the studio: its summary opens under the bankruptcy's notice.
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Career Summary");
    ASSERT_TRUE(gm.career.ended());
    EXPECT_EQ(gm.career.ending->reason, Career::End::Bankrupt);
    auto* summary = dynamic_cast<CareerSummaryScreen*>(engine.screenManager.getScreen("Career Summary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->headline().contains(QStringLiteral("Went bankrupt"))) << summary->headline().toStdString();
    // Popups queue up: the auto-save's result was answered first, and the bankruptcy notice is the
    // one now in front.
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title().toStdString(), "Bankrupt");
    EXPECT_TRUE(popup()->message().contains(QStringLiteral("went bankrupt")));
    shots(QStringLiteral("contest_bankrupt"));
    ASSERT_TRUE(pressPopup(QStringLiteral("NEW STUDIO")));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Start Game");
}

TEST_F(ContestScreensViewTest, ADismissalOpensTheCareerSummaryByItself) {
    GameManager& gm = engine.gameManager;
    // A board short of faith, with goals out of reach, one week before the year's review.
    gm.career.confidence = 5;
    // All three goals ask for reserves of 1e6 where the studio opened with 75, so none can be met
    // and the low confidence has nothing to lift it.
    gm.career.goals = {Goal{Goal::Kind::Reserves, 1e6, 0}, Goal{Goal::Kind::Reserves, 1e6, 0},
                       Goal{Goal::Kind::Reserves, 1e6, 0}};
    // Moves to the last week of the year: from week 1 it plays WEEKS_PER_YEAR - 1 weeks. The check
    // that the career is still running then ties the dismissal to the single week pressed below.
    SimulateWeeks::apply(gm, Limits::WEEKS_PER_YEAR - Helper::getWeek(gm.gameInfo.week));
    ASSERT_FALSE(gm.career.ended());
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    auto* hub = dynamic_cast<MainGameScreen*>(engine.screenManager.getScreen("Main Game"));
    ASSERT_NE(hub, nullptr);
    hub->press(QStringLiteral("Single"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(pressPopup(QStringLiteral("OK")));  // the auto-save's result
    ASSERT_TRUE(gm.career.ended());
    EXPECT_EQ(gm.career.ending->reason, Career::End::Dismissed);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Career Summary");
    // Dismissal differs from bankruptcy here: once the auto-save's result is answered, no notice
    // may remain over the summary.
    EXPECT_EQ(popup(), nullptr) << "no weekly recap over the summary";
    shots(QStringLiteral("contest_dismissed_summary"));
}

TEST_F(ContestScreensViewTest, TheMenuOffersToRetireUnderContestOnly) {
    GameManager& gm = engine.gameManager;
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    auto* hub = dynamic_cast<MainGameScreen*>(engine.screenManager.getScreen("Main Game"));
    ASSERT_NE(hub, nullptr);
    // Classic's leave warning keeps its two buttons.
    gm.founding.rules = Founding::Rules::Classic;
    // The rules were switched on the running game, and the menu button must follow their present
    // value. They are put back to Contest before the next press.
    hub->press(QStringLiteral("MainMenu"));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title().toStdString(), "Warn");
    EXPECT_EQ(popup()->labels(), QStringList({QStringLiteral("CANCEL"), QStringLiteral("LEAVE")}));
    ASSERT_TRUE(pressPopup(QStringLiteral("CANCEL")));
    gm.founding.rules = Founding::Rules::Contest;

    hub->press(QStringLiteral("MainMenu"));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->labels(),
              QStringList({QStringLiteral("CANCEL"), QStringLiteral("RETIRE"), QStringLiteral("LEAVE")}));
    frames(5);
    shots(QStringLiteral("contest_menu"));
    ASSERT_TRUE(pressPopup(QStringLiteral("CANCEL")));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    EXPECT_FALSE(gm.career.ended());

    // Retiring from the menu asks as the Career screen does, then ends the career on its summary.
    hub->press(QStringLiteral("MainMenu"));
    // Two popups carry a RETIRE button. The first press only replaces the menu's warning with the
    // question titled Retire, and the second one ends the career; the title and the unended career
    // are checked in between to tell them apart.
    ASSERT_TRUE(pressPopup(QStringLiteral("RETIRE")));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title().toStdString(), "Retire");
    EXPECT_FALSE(gm.career.ended()) << "not before the player confirms";
    ASSERT_TRUE(pressPopup(QStringLiteral("RETIRE")));
    ASSERT_TRUE(gm.career.ended());
    EXPECT_EQ(gm.career.ending->reason, Career::End::Retired);
    const std::vector<HallOfFame::Entry> hall = HallOfFame::list(gm.fileManager);
    // The hall is read back through the file manager, so this shows the retirement was recorded on
    // disk and not just in the running career.
    EXPECT_TRUE(std::any_of(hall.begin(), hall.end(), [](const HallOfFame::Entry& e) { return e.reason == "Retired"; }));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Career Summary");

    // A career that has ended leaves the menu with the plain leave warning.
    engine.screenManager.openScreen("Main Game");
    frames(1);
    engine.popupManager.ClearPopupQueue();
    // The rules are still Contest at this point, so the missing RETIRE button can only come from
    // the career having ended.
    hub->press(QStringLiteral("MainMenu"));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->labels(), QStringList({QStringLiteral("CANCEL"), QStringLiteral("LEAVE")}));
}

}  // namespace
}  // namespace backlot
