// The trade news in the window: the news screen's filters, pages and taps, its top ten and leaders, the
// main screen's headlines of a simulate command, and the standings on Studio Stats.
#include <gtest/gtest.h>

#include <set>

#include "ScreensTestSupport.h"
#include "actions/MainSimulation.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "movies/BoxOfficeChart.h"
#include "ui/art/AreaChartData.h"
#include "ui/cards/NewsCards.h"
#include "ui/screens/MainGameScreen.h"
#include "ui/screens/NewsScreen.h"
#include "ui/screens/StudioStatsScreen.h"
#include <fmt/format.h>

namespace backlot {
namespace {

using Kind = NewsItem::Kind;
using Filter = NewsFeed::Filter;

// Plays a real game for 40 weeks, so the screens are checked against news the simulation itself
// produced. Expected lists are read from the feed and compared with the cards shown.
class NewsScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        // Marks the help of both screens as already seen, so no help popup covers them when they
        // open.
        for (const char* help : {"MainGame", "News"}) prefs.setString(help, "true");
        // Seeding comes before the game is founded, so its random draws start from the same point
        // on each run and the size checks in the tests do not depend on luck.
        Rand::seed(3);
        GameManager& gm = engine.gameManager;
        ASSERT_TRUE(test::foundGame(gm, "Foo"));
        // The rival rules run the player's studio too, so that some of the news is the player's.
        gm.gameInfo.autoplay = true;
        for (int week = 0; week < 40; ++week) MainSimulation::simulateWeek(gm);
    }
    const NewsFeed& feed() { return engine.gameManager.news.feed; }
    std::vector<std::string> shownTexts(PagedCards& list) {
        std::vector<std::string> texts;
        for (CardView* card : list.shownCards()) texts.push_back(card->data.text("Text"));
        return texts;
    }
    // Works out a page from the feed, independently of the screen's paging. Page 1 starts at item
    // PAGE_SIZE; a last page may be shorter, and a page past the end is empty.
    std::vector<std::string> expectedPage(Filter filter, std::size_t page) {
        const std::vector<const NewsItem*> all = feed().newestFirst(filter);
        std::vector<std::string> texts;
        for (std::size_t i = page * NewsScreen::PAGE_SIZE; i < all.size() && texts.size() < NewsScreen::PAGE_SIZE; ++i)
            texts.push_back(all[i]->text);
        return texts;
    }
};

TEST_F(NewsScreenTest, FiltersAndPagesNewestFirstAndKeepsTheFilterThroughTheHistory) {
    NewsScreen& news = open<NewsScreen>("News");
    // The checks below need material: at least one item of the player's, or the Mine page would be
    // compared empty with empty, and over two pages of rivals' news, so that the second page is a
    // full one.
    ASSERT_GT(feed().newestFirst(Filter::Mine).size(), 0u);
    ASSERT_GT(feed().newestFirst(Filter::Rivals).size(), 2 * NewsScreen::PAGE_SIZE);
    EXPECT_EQ(shownTexts(news.getNews()), expectedPage(Filter::All, 0));
    // all() runs from oldest to newest, so its back is what the first card must show.
    EXPECT_EQ(news.getNews().card(0).data.text("Text"), feed().all().back().text);

    // The choices follow the filter's order: 2 is Rivals and 1 is Mine. next() then moves to the
    // second page, which expectedPage counts as 1.
    news.chooseFilter(2);
    news.getNews().getPagination().next();
    EXPECT_EQ(shownTexts(news.getNews()), expectedPage(Filter::Rivals, 1));
    for (CardView* card : news.getNews().shownCards()) EXPECT_FALSE(card->data.visible("Mine"));

    news.chooseFilter(1);  // a new filter starts on its first page
    EXPECT_EQ(shownTexts(news.getNews()), expectedPage(Filter::Mine, 0));
    for (CardView* card : news.getNews().shownCards()) EXPECT_TRUE(card->data.visible("Mine"));

    // Leaves the screen through a card and returns by Back, so the filter has to come out of the
    // history entry and not just out of a screen that was left untouched.
    ASSERT_TRUE(news.getNews().card(0).data.press("Card"));
    frames(1);
    EXPECT_NE(engine.screenManager.getCurrentScreen(), "News");
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(news.getFilter(), Filter::Mine);
    EXPECT_EQ(shownTexts(news.getNews()), expectedPage(Filter::Mine, 0));
}

TEST_F(NewsScreenTest, AKindAndSearchWordsNarrowTheListAndComeBackThroughTheHistory) {
    NewsScreen& news = open<NewsScreen>("News");
    // The list has one entry more than there are kinds, because entry 0 stands for every kind. A
    // kind therefore sits at 1 plus its enum value, here and in chooseKind.
    ASSERT_EQ(NewsScreen::kindList().size(), static_cast<qsizetype>(NewsItem::KIND_COUNT + 1));
    EXPECT_EQ(NewsScreen::kindList()[1 + static_cast<int>(Kind::TopTen)], "Top ten");
    // Moves off the first page, so that the reset to page 0 after choosing a kind is really
    // tested.
    news.getNews().getPagination().next();
    // A word of the newest release's title, typed in capitals.
    const std::vector<const NewsItem*> releases = feed().newestFirst(NewsFeed::Query{Filter::All, Kind::Release, ""});
    ASSERT_GT(releases.size(), NewsScreen::PAGE_SIZE);
    const std::string& text = releases.front()->text;
    const std::size_t quote = text.find('"');
    ASSERT_NE(quote, std::string::npos);
    // Cuts the first word out of the quoted title. For a text starting with "Red Dawn" in quotes,
    // the quote is at 0 and the next space at 4, so 4 - 0 - 1 = 3 characters give Red.
    std::string word = text.substr(quote + 1, text.find_first_of(" \"", quote + 1) - quote - 1);
    // Capitals show that the search ignores case. The cast to unsigned char is needed because
    // toupper is undefined for negative values, which a plain char may hold.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    news.chooseKind(1 + static_cast<int>(Kind::Release));
    EXPECT_EQ(news.getTab("Page"), 0);
    EXPECT_EQ(shownTexts(news.getNews()).front(), text);
    news.search(QString::fromStdString(word));
    const std::vector<const NewsItem*> found = feed().newestFirst(news.getQuery());
    ASSERT_FALSE(found.empty());
    // Strictly fewer than all releases; a search that had no effect would otherwise pass the
    // comparison below.
    EXPECT_LT(found.size(), releases.size());
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < found.size() && i < NewsScreen::PAGE_SIZE; ++i) expected.push_back(found[i]->text);
    EXPECT_EQ(shownTexts(news.getNews()), expected);
    for (CardView* card : news.getNews().shownCards()) EXPECT_EQ(card->data.text("Kind"), "RELEASE");

    ASSERT_TRUE(news.getNews().card(0).data.press("Card"));
    frames(1);
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(news.kindIndex(), 1 + static_cast<int>(Kind::Release));
    // The words come back as they were typed, in capitals, and not in a form changed for
    // searching.
    EXPECT_EQ(news.wordsText().toStdString(), word);
    EXPECT_EQ(shownTexts(news.getNews()), expected);

    // Words no item holds leave the list empty; every kind and no words bring the whole feed back.
    news.search(QStringLiteral("zzqx"));
    EXPECT_TRUE(news.getNews().shownCards().empty());
    news.chooseKind(0);
    news.search(QString());
    EXPECT_EQ(shownTexts(news.getNews()), expectedPage(Filter::All, 0));
}

// Checks the link worked out for an item and then follows it through a filled card, so the rule
// and the tap cannot drift apart.
TEST_F(NewsScreenTest, EachKindOpensWhatItIsAbout) {
    GameManager& gm = engine.gameManager;
    // Real IDs from the game, since a link is given only to something that can still be found.
    const std::string movie = gm.movieManager.allMovies.begin()->first;
    const std::string person = gm.personManager.inRegistrationOrder().front()->personID;
    const std::string studio = gm.gameInfo.studio->studioID;
    // An empty ID means the item names nothing of that sort, and -1 means no award show.
    auto item = [&](Kind kind, std::string movieID, std::string personID, std::string studioID, int show) {
        NewsItem out;
        out.kind = kind;
        out.movieID = std::move(movieID);
        out.personID = std::move(personID);
        out.studioID = std::move(studioID);
        out.awardShow = show;
        return out;
    };
    struct Case {
        NewsItem item;
        NewsCards::Link link;
    };
    // Several items name more than one target, which fixes the order of preference: a signing goes
    // to the person before the movie, a release to the movie before the studio, an award to its
    // show before all of them. A missing person falls back to the movie, and show 99 to the
    // studio.
    const std::vector<Case> cases = {
        {item(Kind::Release, movie, "", studio, -1), {"Movie", movie}},
        {item(Kind::Signing, movie, person, studio, -1), {"Actor", person}},
        {item(Kind::Retirement, "", person, "", -1), {"Actor", person}},
        {item(Kind::Award, movie, person, studio, 2), {"Awards", "2"}},
        {item(Kind::Nomination, "", "", "", 0), {"Awards", "0"}},
        {item(Kind::Bailout, "", "", studio, -1), {"Studio", studio}},
        {item(Kind::Prestige, "", "", studio, -1), {"Studio", studio}},
        // What is gone is passed over, down to nothing at all.
        {item(Kind::Signing, movie, "Gone", studio, -1), {"Movie", movie}},
        {item(Kind::Award, "", "", studio, 99), {"Studio", studio}},
        {item(Kind::Opening, "Gone", "", "Gone", -1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NewsItem::kindLabel(c.item.kind)) + " " + c.item.movieID + c.item.personID);
        EXPECT_EQ(NewsCards::linkOf(gm, c.item), c.link);
        CardData card;
        NewsCards::fill(engine, card, c.item);
        // An item without a link gets no handler, so its card cannot be tapped. press() then
        // returns false and the round ends there.
        EXPECT_EQ(card.hasHandler("Card"), !c.link.screen.empty());
        if (!card.press("Card")) continue;
        // Neighbouring cases can share a link, as the signing and the retirement do; the right
        // screen is then already current. Popups raised by the opened screen are closed before the
        // next case.
        frames(1);
        EXPECT_EQ(engine.screenManager.getCurrentScreen(), c.link.screen);
        EXPECT_EQ(engine.screenManager.getCurrentValue(), c.link.value);
        while (popup() != nullptr) pressPopup("OK");
    }
}

TEST_F(NewsScreenTest, TheTopTenIsLastWeeksChartAndItsRowsOpenTheMovies) {
    GameManager& gm = engine.gameManager;
    NewsScreen& news = open<NewsScreen>("News");
    // The current week has not been played yet, so the latest chart is that of the week before.
    const auto top = BoxOfficeChart::topTen(gm, gm.gameInfo.week - 1);
    ASSERT_EQ(news.chartRows(), static_cast<int>(top.size()));
    // A full chart is required, because row 9 and top[9] are read below.
    ASSERT_EQ(top.size(), BoxOfficeChart::TOP);
    for (std::size_t i = 1; i < top.size(); ++i) EXPECT_GE(top[i - 1].gross, top[i].gross);
    EXPECT_EQ(news.chartRow(0).data.text("Title"), top[0].movie->name);
    EXPECT_EQ(news.chartRow(0).data.text("Rank"), "1");
    EXPECT_EQ(news.chartRow(9).data.text("Change"), BoxOfficeChart::changeText(top[9]));
    // The weekly top-ten item named last week's number one.
    const std::vector<const NewsItem*> items = feed().newestFirst(Filter::All);
    // The list is newest first, so the first top-ten item found is the latest one.
    const auto chartItem = std::find_if(items.begin(), items.end(), [](const NewsItem* i) { return i->kind == Kind::TopTen; });
    ASSERT_NE(chartItem, items.end());
    EXPECT_EQ((*chartItem)->movieID, top[0].movie->movieID);
    EXPECT_FALSE(news.bestOpening().isEmpty());

    ASSERT_TRUE(news.chartRow(0).data.press("Card"));
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Movie");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), top[0].movie->movieID);
}

// The hub shows the latest week's news until a simulate command has run, and from then on the best
// headlines since that command began.
TEST_F(NewsScreenTest, TheMainScreenShowsTheBestHeadlinesOfTheLastSimulateCommand) {
    GameManager& gm = engine.gameManager;
    MainGameScreen& hub = open<MainGameScreen>("Main Game");
    // Before any command of this session: the latest week's news.
    ASSERT_GT(hub.headlineCount(), 0);
    const std::int32_t latest = feed().all().back().week;
    EXPECT_EQ(hub.headline(0).data.text("Week"), fmt::format("Y{} W{}", Helper::getYear(latest), Helper::getWeek(latest)));

    // Taken before the button is pressed, because the simulation moves the week on and the
    // headlines are counted from where it started.
    const std::int32_t from = gm.gameInfo.week;
    hub.press(QStringLiteral("Single"));
    ASSERT_TRUE(waitJobs());
    while (popup() != nullptr) pressPopup("OK");
    const std::vector<const NewsItem*> best = feed().headlines(from, MainGameScreen::HEADLINES);
    ASSERT_EQ(hub.headlineCount(), static_cast<int>(best.size()));
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < best.size(); ++i) {
        EXPECT_EQ(hub.headline(i).data.text("Text"), best[i]->text);
        EXPECT_GE(best[i]->week, from);
        // insert() reports false for a value already in the set, so two headlines of the same kind
        // fail here.
        EXPECT_TRUE(kinds.insert(hub.headline(i).data.text("Kind")).second);
    }
    EXPECT_EQ(hub.headlineSpan().toStdString(), fmt::format("From Y{} W{}", Helper::getYear(from), Helper::getWeek(from)));
    hub.press(QStringLiteral("News"));
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "News");
}

// The lines and the legend are listed by this year's share, biggest first; an unfinished year is drawn
// apart from the whole ones, as so far, from where the last whole year ends.
TEST_F(NewsScreenTest, StudioStatsChartsThePlayerAndTheFiveBiggestRivals) {
    GameManager& gm = engine.gameManager;
    StudioStatsScreen& stats = open<StudioStatsScreen>("Studio Stats");
    // Run twice, for an unfinished and for a whole year. A failed ASSERT inside the lambda leaves
    // only the lambda, not the test.
    const auto check = [&](bool wholeYear) {
        const QVariantList series = stats.standingsList();
        ASSERT_EQ(series.size(), 6);
        const qsizetype years = stats.standingYears().size();
        EXPECT_EQ(stats.standingSoFar().isEmpty(), wholeYear) << stats.standingSoFar().toStdString();
        // Shares are at most 1, so starting at 2 lets the first line pass the falling-order check.
        double shares = 0, previous = 2;
        int players = 0;
        for (const QVariant& line : series) {
            const QVariantMap map = line.toMap();
            const QVariantList points = map["points"].toList(), soFar = map["soFar"].toList();
            if (wholeYear) {
                EXPECT_EQ(points.size(), years);
                EXPECT_TRUE(soFar.empty());
            } else {
                EXPECT_EQ(points.size(), years - 1);
                // The unfinished part runs from the last whole year's point to the present, which
                // makes two points. In a first year there is no earlier point to start from, so a
                // single one is drawn.
                ASSERT_EQ(soFar.size(), years > 1 ? 2 : 1);
                if (years > 1) {
                    EXPECT_EQ(soFar.front(), points.back());
                }
                // With earlier years the running year ends at the right edge, x = 1; a lone point
                // sits in the middle, at 0.5.
                EXPECT_DOUBLE_EQ(soFar.back().toMap()["x"].toDouble(), years > 1 ? 1.0 : 0.5);
            }
            for (const QVariant& point : points + soFar) {
                EXPECT_GE(point.toMap()["y"].toDouble(), 0);
                EXPECT_LE(point.toMap()["y"].toDouble(), 1);
            }
            if (map["player"].toBool()) {
                ++players;
                EXPECT_EQ(map["name"].toString().toStdString(), gm.gameInfo.studio->getName(gm));
            }
            EXPECT_LE(map["share"].toDouble(), previous);
            previous = map["share"].toDouble();
            shares += map["share"].toDouble();
        }
        EXPECT_EQ(players, 1);
        EXPECT_GT(shares, 0.5);  // six of the fifteen studios hold most of the market
        // Allows for rounding when six fractions are added up.
        EXPECT_LE(shares, 1.0 + 1e-9);
        // TICKS steps have one more label than steps, since the zero line is labelled too.
        EXPECT_EQ(stats.standingTicks().size(), AreaChartData::TICKS + 1);
        EXPECT_EQ(stats.standingTicks().front().toStdString(), "$0");
    };
    // The fixture's game stands within a year; moved to the first week of the next, the last one is whole.
    ASSERT_NE(Helper::getWeek(gm.gameInfo.week - 1), 48);
    check(false);
    EXPECT_EQ(stats.standingSoFar().toStdString(),
              fmt::format("so far, {} of 48 weeks", Helper::getWeek(gm.gameInfo.week - 1)));
    // Moves to the first week of the next year. From year 1 that is (1 + 1) * 48 = 96, and the
    // week before, 95, is week 48 of year 1, so the last year counts as whole.
    gm.gameInfo.setWeek((Helper::getYear(gm.gameInfo.week) + 1) * 48);
    // The week was changed underneath an open screen, so the chart has to be rebuilt by hand.
    stats.updateUI();
    check(true);
}

// Seven changes are recorded one after another while the game's week stands still, so the newest
// can be told apart by its place in the feed alone.
TEST_F(NewsScreenTest, StudioStatsListsThePlayersLatestPrestigeChangesWithTheirReasons) {
    GameManager& gm = engine.gameManager;
    for (int k = 0; k < 7; ++k) {
        // Every change gets its own startWeek and endWeek pair, and the prestige is raised before
        // the item is recorded, so the item is written against the new value.
        gm.news.startWeek();
        gm.gameInfo.setPrestige(gm.gameInfo.prestige + 5);
        gm.news.prestige(5, "\"Film " + std::to_string(k) + "\" was reviewed 81");
        gm.news.endWeek();
    }
    StudioStatsScreen& stats = open<StudioStatsScreen>("Studio Stats");
    const QStringList changes = stats.prestigeChangeList();
    ASSERT_EQ(static_cast<std::size_t>(changes.size()), StudioStatsScreen::PRESTIGE_CHANGES);
    // k runs from 0 to 6, so Film 6 is the last recorded and must be listed first, with its reason
    // and its points.
    EXPECT_TRUE(changes.front().contains(QStringLiteral("\"Film 6\" was reviewed 81 (+5 points)"))) << changes.front().toStdString();
    EXPECT_TRUE(changes.front().contains(QStringLiteral(" stars)"))) << changes.front().toStdString();
}

}  // namespace
}  // namespace backlot
