// The Contest rules in the window: the rules choice on New Studio, the money panel and loans on Studio
// Stats, the low-cash warning and the bankruptcy summary, drawn offscreen in both themes at the largest
// text size; no QML warning allowed, screenshots under build/screenshots/.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "UiTestSupport.h"
#include "core/NewGame.h"
#include "actions/Borrow.h"
#include "rules/ContestFinance.h"
#include "rules/RuleSet.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/popups/Popup.h"
#include "ui/screens/MainGameScreen.h"
#include "ui/screens/NewGameScreen.h"
#include "ui/screens/StudioStatsScreen.h"

namespace backlot {
namespace {

class ContestScreensViewTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showWindow());
        GameManager& gm = engine.gameManager;
        gm.founding = Founding{.rules = Founding::Rules::Contest, .worldSeed = 4};
        ASSERT_TRUE(NewGame::createGame(gm, StudioLogo("Halcyon", 1, 2, 3, 4, 5, 0, 0, 1, 2), 75, "Contest"));
        for (const char* key : {"MainGame", "Studio"}) gm.gameInfo.checkHelpScreen(key);
        engine.setTextScale(*std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end()));
    }
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }

    QQuickItem* item(const QString& path) { return ScriptPlayer::find(engine.window()->contentItem(), path); }
    QString text(const QString& path) {
        QQuickItem* found = item(path);
        return found == nullptr ? QStringLiteral("<missing>") : found->property("text").toString();
    }
    // Both themes of `name`.
    void shots(const QString& name) {
        for (const char* variant : {"Light", "Dark"}) {
            engine.theme.setVariant(QString::fromLatin1(variant));
            shot(name + (QLatin1String(variant) == QLatin1String("Dark") ? "_dark" : "_light"), 10);
        }
    }
    Popup* popup() { return engine.popupManager.GetPopup(); }
    bool pressPopup(const QString& label) {
        Popup* p = popup();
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
    studio.setCash(0.5);
    stats->updateUI();
    frames(2);
    EXPECT_FALSE(stats->lowCashWarning().isEmpty());
    EXPECT_TRUE(item(QStringLiteral("Studio Stats/MoneyPanel"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("Studio Stats/InfoPanel/LowCash"))->isVisible());
    EXPECT_EQ(text(QStringLiteral("Studio Stats/InfoPanel/Rules")), QString());  // a CardValue: its value is drawn inside
    shots(QStringLiteral("contest_studio_stats"));
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    shots(QStringLiteral("contest_main_low_cash"));
}

TEST_F(ContestScreensViewTest, BankruptcyEndsTheGameWithItsSummary) {
    GameManager& gm = engine.gameManager;
    gm.gameInfo.studio->setCash(-1000);
    engine.screenManager.openScreen("Main Game");
    frames(2);
    engine.popupManager.ClearPopupQueue();
    auto* hub = dynamic_cast<MainGameScreen*>(engine.screenManager.getScreen("Main Game"));
    ASSERT_NE(hub, nullptr);
    hub->press(QStringLiteral("Single"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(RuleSet::gameOver(gm));
    ASSERT_TRUE(pressPopup(QStringLiteral("OK")));  // the auto-save's result
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title().toStdString(), "Bankrupt");
    EXPECT_TRUE(popup()->message().contains(QStringLiteral("went bankrupt")));
    shots(QStringLiteral("contest_bankrupt"));
    ASSERT_TRUE(pressPopup(QStringLiteral("NEW STUDIO")));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Start Game");
}

}  // namespace
}  // namespace backlot
