// The yearly calendar: its help on the first visit, and the dates it lists in week order.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "simulation/Award.h"
#include "ui/screens/YearlyCalendarScreen.h"

namespace backlot {
namespace {

// Opens the yearly calendar and compares the sections it offers to the view as plain text. The
// rows helper flattens one section into strings, so a test can check order, weeks and wording
// together. Help is dismissed on the first visit, and the later checks read the screen after a
// second one.
class YearlyCalendarScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    // "weeks|name|detail" per row of the section titled `title`.
    static std::vector<std::string> rows(const YearlyCalendarScreen& screen, const QString& title) {
        std::vector<std::string> out;
        for (const QVariant& s : screen.sectionList()) {
            const QVariantMap section = s.toMap();
            // Other sections are skipped, so a title that matches none gives an empty list rather
            // than an error.
            if (section["title"].toString() != title) continue;
            for (const QVariant& r : section["rows"].toList()) {
                const QVariantMap row = r.toMap();
                out.push_back((row["weeks"].toString() + "|" + row["name"].toString() + "|" + row["detail"].toString())
                                  .toStdString());
            }
        }
        return out;
    }
};

TEST_F(YearlyCalendarScreenTest, HelpOnTheFirstVisitThenTheDatesInWeekOrder) {
    YearlyCalendarScreen& screen = open<YearlyCalendarScreen>("Calendar");
    EXPECT_EQ(popupTemplate(), "Help");
    EXPECT_EQ(popupMessage(), YearlyCalendarScreen::HELP);
    ASSERT_TRUE(pressPopup("OK"));
    // Leaving for another screen makes the next opening a second visit, which must bring no help.
    engine.screenManager.openScreen("Main Menu");
    open<YearlyCalendarScreen>("Calendar");
    EXPECT_EQ(popup(), nullptr);

    const std::vector<std::string> bonuses = rows(screen, QStringLiteral("Box Office Bonuses"));
    // Calling front() or back() on an empty vector is undefined, so the test stops here if the
    // section is missing.
    ASSERT_FALSE(bonuses.empty());
    EXPECT_EQ(bonuses.front(), "Weeks 1-8|Winter|Comedy genre or type +18%");
    EXPECT_EQ(bonuses.back(), "Weeks 47-48|Christmas|Every movie +30%");
    EXPECT_NE(std::find(bonuses.begin(), bonuses.end(), "Weeks 37-40|Halloween|Horror genre +30%"), bonuses.end());

    // Names are looked up by show number, so the expected rows follow the award data.
    const auto name = [this](int show) { return engine.gameManager.awardManager.getAward(show)->formalName; };
    const std::vector<std::string> shows = rows(screen, QStringLiteral("Award Shows"));
    ASSERT_EQ(shows.size(), 6u);
    // Rows go by week number, not show number or text: show 3 in week 8 leads and show 0 in week
    // 13 ends the list, although "Week 13" would sort before "Week 8" as text.
    EXPECT_EQ(shows.front(), "Week 8|" + name(3) + "|Nominations");
    EXPECT_EQ(shows.back(), "Week 13|" + name(0) + "|Winners");
    EXPECT_EQ(rows(screen, QStringLiteral("Festivals")),
              (std::vector<std::string>{"Weeks 17-18|" + name(2) + "|Auction, winners and nominations",
                                        "Weeks 35-36|" + name(1) + "|Auction, winners and nominations"}));
}

}  // namespace
}  // namespace backlot
