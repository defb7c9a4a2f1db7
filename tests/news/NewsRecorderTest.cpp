// What the recorder makes of the week's box office and of single events, over a small hand-made world.
#include "news/NewsRecorder.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../movies/MovieFixture.h"
#include "actions/PlaceBid.h"
#include "core/Helper.h"
#include "movies/BoxOfficeChart.h"
#include "rules/CashFloors.h"
#include "simulation/FestivalAuction.h"

namespace backlot {
namespace {

using Kind = NewsItem::Kind;

// Gives each test a new game with the player's studio in place. Tests act on gm and then read what
// the recorder put into the feed.
class NewsRecorderTest : public MovieFixture {
protected:
    // Week 154, the eleventh week of year 3, which began at week 144. Movies released up to ten
    // weeks ago therefore count towards the same year's records.
    static constexpr std::int32_t WEEK = 48 * 3 + 10;

    // The week must be set before any news is made, because items are stamped with the game's
    // current week.
    NewsRecorderTest() {
        gm.gameInfo.week = WEEK;
        gm.gameInfo.setStudio(player);
    }

    // Refers to the live feed, so indices in a test run on across all the events it has triggered
    // so far.
    const std::deque<NewsItem>& items() { return gm.news.feed.all(); }
    std::vector<Kind> kinds() {
        std::vector<Kind> out;
        for (const NewsItem& item : items()) out.push_back(item.kind);
        return out;
    }

    // A movie of the player's released `weeksAgo` weeks ago with one gross per week since.
    Movie& released(const std::string& name, int weeksAgo, std::vector<double> grosses, bool showing = true) {
        // Grosses are filed from the release week onwards. To have one in the current week a movie
        // needs weeksAgo + 1 of them, as Steady has with six grosses after five weeks. Only a
        // showing movie joins the active list.
        Movie& movie = *addScript(*player, name);
        movie.updateStage(showing ? MovieStage::Stage::Release : MovieStage::Stage::Done);
        movie.setReleaseWeek(WEEK - weeksAgo);
        for (double gross : grosses) movie.addBoxOffice(gross);
        if (showing) gm.movieManager.addActiveMovie(movie);
        return movie;
    }
};

TEST_F(NewsRecorderTest, TheWeeksBoxOfficeGivesReleasesOpeningsTheChartAndTheYearsRecords) {
    // After last week the year's totals were Steady 100, Done Early 90 and Hit 80. This week
    // brings Steady to 115 and Hit to 120, so the lead changes hands. Hit's opening of 80 also
    // beats the 50 of Done Early.
    released("Done Early", 8, {50, 30, 10}, false);
    Movie& steady = released("Steady", 5, {20, 20, 20, 20, 20, 15});
    Movie& hit = released("Hit", 1, {80, 40});
    Movie& fresh = released("Fresh", 0, {10});
    gm.news.boxOffice();

    // An opening is reported the week after release, when its gross is known: Hit gives the
    // opening and its record, while Fresh, out this week, gives only a release. The chart follows,
    // and the record for the year's total comes last.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Opening, Kind::Record, Kind::Release, Kind::TopTen, Kind::Record}));
    EXPECT_EQ(items()[0].movieID, hit.movieID);
    EXPECT_NE(items()[0].text.find("$80 M"), std::string::npos) << items()[0].text;
    EXPECT_NE(items()[1].text.find("biggest opening"), std::string::npos) << items()[1].text;
    EXPECT_EQ(items()[2].movieID, fresh.movieID);
    EXPECT_NE(items()[3].text.find("\"Hit\""), std::string::npos) << items()[3].text;
    // Hit fell from 80 to 40.
    EXPECT_NE(items()[3].text.find("-50 %"), std::string::npos) << items()[3].text;
    // Hit's 120 passes Steady's 115, which led the year after last week.
    EXPECT_NE(items()[4].text.find("\"Steady\""), std::string::npos) << items()[4].text;
    // All four movies belong to the player, so even the chart and the records count as the
    // player's news.
    for (const NewsItem& item : items()) {
        EXPECT_TRUE(item.mine);
        EXPECT_EQ(item.week, WEEK);
    }
    const NewsRecorder::YearLeaders& leaders = gm.news.yearLeaders();
    EXPECT_EQ(leaders.bestOpener, hit.movieID);
    EXPECT_EQ(leaders.topGrosser, hit.movieID);

    // This week's grosses are 40, 15 and 10. Steady fell from 20 to 15, a quarter less, and Fresh
    // has no earlier week to compare with. Done Early has left the chart.
    const auto top = BoxOfficeChart::topTen(gm, WEEK);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].movie, &hit);
    EXPECT_EQ(top[1].movie, &steady);
    EXPECT_EQ(BoxOfficeChart::changeText(top[1]), "-25 %");
    EXPECT_EQ(BoxOfficeChart::changeText(top[2]), "new");
    // Nothing had opened nine weeks ago. A week later Done Early took 50, so the chart of a past
    // week also finds movies that are no longer showing.
    EXPECT_EQ(BoxOfficeChart::topTen(gm, WEEK - 9).size(), 0u);
    EXPECT_EQ(BoxOfficeChart::topTen(gm, WEEK - 8).front().gross, 50);
}

TEST_F(NewsRecorderTest, OnlyTheTopTenthOfAProfessionIsNotable) {
    std::vector<Person*> actors;
    for (int i = 1; i <= 20; ++i) {
        // Star power runs from 5 to 100 in steps of 5. Odd numbers get gender 1, which is why the
        // news about Ac19 must say actress.
        actors.push_back(addPerson("Ac" + std::to_string(i), Person::Type::Actor, i % 2));
        actors.back()->setStarPower(i * 5);
    }
    Person* director = addPerson("Di1", Person::Type::Director);
    // The lowest star power of all here, yet still notable, because each profession is ranked by
    // itself.
    director->setStarPower(1);
    Movie& movie = *addScript(*player, "Signed");
    Studio* spec = addStudio(StudioManager::SPEC_ID, 0);
    Movie& specScript = *addScript(*spec, "Spec");

    // Twenty actors: the best two (95 and 100) are the top tenth; the one director is the best of one.
    for (Person* actor : actors) gm.news.signing(movie, *actor, 12.5, 2);
    gm.news.signing(movie, *director, 3, 1);
    // The best actor again, but on a script of the SPEC_ID studio, which makes no news whoever
    // signs.
    gm.news.signing(specScript, *actors.back(), 1, 0);
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(items()[0].personID, "Ac19");
    EXPECT_EQ(items()[1].personID, "Ac20");
    EXPECT_NE(items()[0].text.find("actress"), std::string::npos) << items()[0].text;
    EXPECT_NE(items()[1].text.find("$12.5 M"), std::string::npos) << items()[1].text;
    EXPECT_NE(items()[1].text.find("2 points"), std::string::npos) << items()[1].text;
    EXPECT_EQ(items()[2].personID, "Di1");
    // The retired leave the ranking: of eighteen actors the best alone is the top tenth.
    actors[18]->retire();
    actors[19]->retire();
    gm.news.newYear();  // the marks are taken afresh at the turn of the year
    // The mark is now 90, the star power of Ac18. Ac17 with 85 stays below it and gives nothing,
    // while meeting the mark exactly is enough.
    gm.news.signing(movie, *actors[16], 1, 0);
    gm.news.signing(movie, *actors[17], 1, 0);
    ASSERT_EQ(items().size(), 4u);
    EXPECT_EQ(items().back().personID, "Ac18");

    // The marks travel with the news file, which reads back whole; a damaged heading leaves nothing.
    const std::string saved = gm.news.text();
    // After the year come the marks: 90 for the actors, 1 for the lone director and 101 for the
    // profession with nobody in it.
    EXPECT_NE(saved.find("\nMARKS," + std::to_string(Helper::getYear(WEEK)) + ",90,1,101\n"), std::string::npos) << saved;
    ASSERT_TRUE(gm.news.load(saved));
    EXPECT_EQ(gm.news.text(), saved);
    // Marks before any were taken, and of a profession with nobody working, read; none beyond them do.
    ASSERT_TRUE(gm.news.load("NEWS,1\nMARKS,-1,0,0,101\n"));
    // The cases are a mark too few, a mark that is no number, either heading missing, marks
    // outside 0 to 101, and years outside -1 to 10000.
    for (const char* damaged : {"NEWS,1\nMARKS,1,2\n", "NEWS,1\nMARKS,1,2,3,x\n", "NEWS,1\n", "MARKS,1,2,3,4\n",
                                "NEWS,1\nMARKS,1,2,3,102\n", "NEWS,1\nMARKS,1,-1,3,4\n", "NEWS,1\nMARKS,-2,2,3,4\n",
                                "NEWS,1\nMARKS,10001,2,3,4\n"}) {
        EXPECT_FALSE(gm.news.load(damaged)) << damaged;
        EXPECT_TRUE(items().empty());
        // Fills the feed again, so that the next damaged text has something to clear.
        ASSERT_TRUE(gm.news.load(saved));
    }
}

// News files of the first form dated the award shows' items in the week each show decided: read, they move
// to the calendar's week, after that week's other items, and save in the current form so a second load
// leaves them where they are.
TEST_F(NewsRecorderTest, AFirstFormNewsFileDatesAwardNewsInTheCalendarsWeek) {
    ASSERT_TRUE(gm.news.load("NEWS,1\nMARKS,-1,0,0,101\n"
                             "9,2,0,m1,,,-1,week nine chart\n"
                             "9,7,0,,,,0,nominees\n"
                             "9,8,1,m1,p1,s1,0,winner\n"
                             "10,10,1,,,s1,-1,prestige\n"
                             "480000,8,0,,,,0,at the calendar's end\n"));
    std::vector<std::pair<std::int32_t, std::string>> dated;
    for (const NewsItem& item : items()) dated.emplace_back(item.week, item.text);
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {9, "week nine chart"}, {10, "nominees"}, {10, "winner"}, {10, "prestige"}, {480000, "at the calendar's end"}};
    EXPECT_EQ(dated, expected);

    const std::string saved = gm.news.text();
    EXPECT_TRUE(saved.starts_with(std::string(NewsRecorder::HEADER) + "\n")) << saved;
    const std::deque<NewsItem> once = items();
    ASSERT_TRUE(gm.news.load(saved));
    EXPECT_EQ(items(), once);
}

TEST_F(NewsRecorderTest, AnAuctionSaysWhoWonAndWhatThePlayerBid) {
    Studio* fest = addStudio(StudioManager::FEST_ID, 0);
    auto film = [&](const std::string& name) {
        Movie* movie = gm.movieManager.createMovie(name);
        movie->setStudioID(StudioManager::FEST_ID);
        movie->updateStage(MovieStage::Stage::Marketing);
        movie->setReview(50);
        movie->writer = Contract("W", 100, 0);
        movie->writer->setReview(50);
        fest->addMovie(movie->movieID);
        return movie->movieID;
    };
    auto runOut = [&](FestivalAuction& auction) {
        for (int i = 0; i < 500 && !auction.advance(gm, 1); ++i) {}
        return auction.finish(gm);
    };

    FestivalAuction auction;
    ASSERT_TRUE(auction.start(gm, film("Alone")));
    ASSERT_EQ(PlaceBid::check(gm, auction), PlaceBid::Refusal::None);
    PlaceBid::apply(gm, auction);
    ASSERT_TRUE(runOut(auction).playerWon);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].kind, Kind::Auction);
    EXPECT_TRUE(items()[0].mine);
    EXPECT_NE(items()[0].text.find("$1 M"), std::string::npos) << items()[0].text;
    EXPECT_EQ(items()[0].text.find("your last bid"), std::string::npos) << items()[0].text;

    // A rich rival outbids the player's single bid of 2.
    Studio* rival = addStudio("RICH01", 1000);
    ASSERT_TRUE(auction.start(gm, film("Contested")));
    ASSERT_EQ(PlaceBid::check(gm, auction), PlaceBid::Refusal::None);
    PlaceBid::apply(gm, auction);
    const FestivalAuction::Sale lost = runOut(auction);
    ASSERT_TRUE(lost.sold);
    ASSERT_FALSE(lost.playerWon);
    EXPECT_EQ(items().back().studioID, rival->studioID);
    EXPECT_TRUE(items().back().mine);
    EXPECT_NE(items().back().text.find("your last bid was $2 M"), std::string::npos) << items().back().text;

    // Without a bid of the player's it is the rivals' news.
    ASSERT_TRUE(auction.start(gm, film("Quiet")));
    ASSERT_TRUE(runOut(auction).sold);
    EXPECT_FALSE(items().back().mine);
    EXPECT_EQ(items().back().text.find("your last bid"), std::string::npos) << items().back().text;
}

TEST_F(NewsRecorderTest, BailOutsAreNewsForRivalsOnly) {
    addStudio("Brg4gI", 100);
    addStudio(StudioManager::SPEC_ID, 0);
    CashFloors::studioFinance(gm, "Brg4gI", 3000);
    CashFloors::studioFinance(gm, "Brg4gI", 2000);  // already above the floor
    CashFloors::studioFinance(gm, StudioManager::SPEC_ID, 200);
    CashFloors::studioFinance(gm, "PLAYER", 5000);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].kind, Kind::Bailout);
    EXPECT_EQ(items()[0].studioID, "Brg4gI");
    EXPECT_NE(items()[0].text.find("$3 B"), std::string::npos) << items()[0].text;
}

TEST_F(NewsRecorderTest, APrestigeChangeSaysWhatMovedItInPointsAndStars) {
    gm.gameInfo.setPrestige(100);
    gm.news.startWeek();
    gm.gameInfo.setPrestige(140);
    gm.news.prestige(40, "\"Steel Water\" won at the Gala");
    gm.gameInfo.setPrestige(133);
    gm.news.prestige(-7, "\"Dust\" was reviewed 61");
    gm.news.endWeek();
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].kind, Kind::Prestige);
    const std::string& text = items()[0].text;
    // 133 points is level 3: a star and a half.
    EXPECT_NE(text.find("by 33 points"), std::string::npos) << text;
    EXPECT_NE(text.find("133 (1.5 stars): \"Steel Water\" won at the Gala (+40 points); \"Dust\" was reviewed 61 (-7 points)"),
              std::string::npos)
        << text;
    // The next week starts with no reasons left over.
    gm.news.startWeek();
    gm.gameInfo.setPrestige(128);
    gm.news.prestige(-5, "a test");
    gm.news.endWeek();
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[1].text.find("Steel Water"), std::string::npos) << items()[1].text;
}

}  // namespace
}  // namespace backlot
