// Years of autoplay through the trade news: every kind turns up, and what the news remembers survives a
// save and load.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TestWorld.h"
#include "../world/WorldFixture.h"
#include "actions/MainSimulation.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "simulation/AwardWeeks.h"

namespace backlot::test {
namespace {

using Kind = NewsItem::Kind;

class NewsRunTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        TimeManager::setFixedEpoch(1700000000);
        gm->gameInfo.autoplay = true;
        Rand::seed(11);
        ASSERT_TRUE(test::foundGame(*gm, "News", test::namedLogo("Gazette")));
    }
    void TearDown() override {
        TimeManager::setFixedEpoch(std::nullopt);
        WorldFixture::TearDown();
    }

    // The printed lines of `weeks` more weeks, and the kinds they were of.
    static std::vector<std::string> play(GameManager& game, int weeks, std::set<Kind>& kinds) {
        std::vector<std::string> lines;
        game.news.feed.listener = [&](const NewsItem& item) {
            lines.push_back(item.line());
            kinds.insert(item.kind);
        };
        for (int week = 0; week < weeks; ++week) MainSimulation::simulateWeek(game);
        game.news.feed.listener = nullptr;
        return lines;
    }
};

// The world itself does not replay a running game exactly after a load (cash is saved to the thousandth),
// so the load is checked where the news is concerned: the feed comes back whole, the year's leaders read
// back from the movies equal those the running game kept week by week, and a load over the running game
// prints afterwards what a load into a new game prints.
TEST_F(NewsRunTest, TenYearsPrintEveryKindAndALoadInBetweenKeepsWhatTheNewsRemembers) {
    constexpr int MID_YEAR_SIX = 5 * 48 + 20;
    std::set<Kind> kinds;
    play(*gm, MID_YEAR_SIX, kinds);
    ASSERT_TRUE(gm->saveManager.saveFile());
    const std::deque<NewsItem> saved = gm->news.feed.all();
    const NewsRecorder::YearLeaders leaders = gm->news.yearLeaders();
    ASSERT_FALSE(leaders.topGrosser.empty());
    ASSERT_FALSE(leaders.bestOpener.empty());
    {
        auto loaded = reopen();
        ASSERT_TRUE(loaded->saveManager.loadSave("News")) << loaded->saveManager.errorStr;
        EXPECT_EQ(loaded->news.feed.all(), saved);
        EXPECT_EQ(loaded->news.yearLeaders(), leaders);
    }

    play(*gm, 10 * 48 - MID_YEAR_SIX, kinds);
    // Auctions are run only by a player bidding at a festival; their news has a test of its own.
    for (std::size_t k = 0; k < NewsItem::KIND_COUNT; ++k) {
        const auto kind = static_cast<Kind>(k);
        if (kind == Kind::Auction) continue;
        EXPECT_TRUE(kinds.count(kind)) << NewsItem::kindLabel(kind);
    }

    ASSERT_TRUE(gm->saveManager.loadSave("News")) << gm->saveManager.errorStr;
    Rand::seed(12);
    const std::vector<std::string> overRunning = play(*gm, 24, kinds);
    auto fresh = reopen();
    fresh->gameInfo.autoplay = true;
    ASSERT_TRUE(fresh->saveManager.loadSave("News")) << fresh->saveManager.errorStr;
    Rand::seed(12);
    EXPECT_EQ(play(*fresh, 24, kinds), overRunning);
    EXPECT_FALSE(overRunning.empty());
    EXPECT_EQ(fresh->news.feed.all(), gm->news.feed.all());
}

// The shows decide a week before the calendar lists their nominees and winners; the news is dated in the
// calendar's week, and the feed stays in week order around those items.
TEST_F(NewsRunTest, AwardNewsIsDatedTheWeekTheCalendarListsIt) {
    std::set<Kind> kinds;
    play(*gm, 2 * 48 + 40, kinds);
    const std::deque<NewsItem>& feed = gm->news.feed.all();
    using Event = AwardWeeks::Event;
    std::set<std::int32_t> shows;
    for (const NewsItem& item : feed) {
        if (item.kind != Kind::Nomination && item.kind != Kind::Award) continue;
        SCOPED_TRACE(item.line());
        const std::vector<Event> events = AwardWeeks::of(item.week);
        const auto listed = [&](AwardWeeks::Kind kind) {
            return std::find(events.begin(), events.end(), Event{item.awardShow, kind}) != events.end();
        };
        // A festival's nominees are the line-up of its auction.
        EXPECT_TRUE(item.kind == Kind::Award ? listed(AwardWeeks::Kind::Winners)
                                             : listed(AwardWeeks::Kind::Nominations) || listed(AwardWeeks::Kind::Auction));
        shows.insert(item.awardShow);
    }
    EXPECT_EQ(shows, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(std::is_sorted(feed.begin(), feed.end(), [](const NewsItem& a, const NewsItem& b) { return a.week < b.week; }));
}

TEST_F(NewsRunTest, AMissingOrDamagedNewsFileLeavesTheGameLoadingWithAnEmptyFeed) {
    std::set<Kind> kinds;
    play(*gm, 30, kinds);
    ASSERT_TRUE(gm->saveManager.saveFile());
    ASSERT_FALSE(gm->news.feed.all().empty());
    const std::filesystem::path news = data / "SAVE_News" / "news.vrel";
    const std::vector<std::string> saveLines = gm->saveManager.getSaveLines();

    for (const char* damage : {"", "NEWS,1\n12,99,0,,,,-1,no such kind\n", "not a news file\n", "\xff\xfe\n"}) {
        SCOPED_TRACE(damage);
        std::filesystem::remove(news);
        if (*damage != '\0') std::ofstream(news, std::ios::binary) << damage;
        auto loaded = reopen();
        ASSERT_TRUE(loaded->saveManager.loadSave("News")) << loaded->saveManager.errorStr;
        EXPECT_TRUE(loaded->news.feed.all().empty());
        EXPECT_EQ(loaded->saveManager.getSaveLines(), saveLines);
    }
}

}  // namespace
}  // namespace backlot::test
