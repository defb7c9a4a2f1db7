/*
 * Checks news items one at a time and then the feed that holds them. An item goes through its
 * saved line and back and through its printed line; a feed is filled with add and asked for
 * filtered lists, query results and headlines, pruned by week, and saved and loaded as text. Lists
 * come back as pointers to items, so the tests turn them into texts before comparing. Each test
 * fills a feed of its own and shares nothing with the others.
 */
#include "news/NewsFeed.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Limits.h"

namespace backlot::test {
namespace {

using Kind = NewsItem::Kind;
using Filter = NewsFeed::Filter;

// Leaves the three IDs and the award show at their defaults; a test that needs them sets them
// afterwards.
NewsItem item(std::int32_t week, Kind kind, bool mine, std::string text) {
    NewsItem out;
    out.week = week;
    out.kind = kind;
    out.mine = mine;
    out.text = std::move(text);
    return out;
}

std::vector<std::string> texts(const std::vector<const NewsItem*>& items) {
    std::vector<std::string> out;
    for (const NewsItem* i : items) out.push_back(i->text);
    return out;
}

TEST(NewsItem, SavedLinesReadBackAndDamagedOnesAreRefused) {
    NewsItem full = item(130, Kind::Award, true, "Best Picture, at last: \"Dust, Again\" wins");
    full.movieID = "Mv01Aa";
    full.personID = "Pe02Bb";
    full.studioID = "PLAYER";
    full.awardShow = 3;
    // The largest week with the highest show number and an empty text: the upper ends that must
    // still load.
    NewsItem last = item(Limits::MAX_WEEK, Kind::Award, false, "");
    last.awardShow = 4;
    for (const NewsItem& original :
         {full, item(0, Kind::Release, false, ""), item(7, Kind::Record, false, "x,,y"), last}) {
        const std::optional<NewsItem> back = NewsItem::load(original.output());
        ASSERT_TRUE(back) << original.output();
        EXPECT_EQ(*back, original);
    }
    // Each line spoils one thing in the good line "12,0,0,,,,-1,t". The first seven-field line
    // lacks the comma before the text, which even an empty text needs. Show -1 stands for none, so
    // -2 is refused, as is 5, while 4 above is accepted. Numbers must fill their field: "12 " and
    // "1.5" fail.
    for (const char* line : {"", "12,0,0,,,,-1", "x,0,0,,,,-1,t", "12,15,0,,,,-1,t", "12,-1,0,,,,-1,t",
                             "12,0,2,,,,-1,t", "12,0,0,,,,-2,t", "12,0,0,,,,1.5,t", "12 ,0,0,,,,-1,t",
                             "12,0,0,,,,5,t", "-1,0,0,,,,-1,t", "480001,0,0,,,,-1,t"})
        EXPECT_FALSE(NewsItem::load(line)) << line;
}

TEST(NewsItem, ThePrintedLineCarriesYearWeekAndKind) {
    // Years count from 0 and weeks within the year from 1, so week 155 = 3 * 48 + 11 prints as Y3
    // W12.
    EXPECT_EQ(item(48 * 3 + 11, Kind::Release, false, "Paragon Vale opens \"Steel Water\" (action, $60 M)").line(),
              "Y3 W12  release  Paragon Vale opens \"Steel Water\" (action, $60 M)");
}

TEST(NewsFeed, ListsNewestFirstUnderEachFilter) {
    NewsFeed feed;
    // Items 0, 3 and 6 are the player's, the other four are the rivals'.
    for (int i = 0; i < 7; ++i) feed.add(item(100 + i, Kind::Release, i % 3 == 0, "n" + std::to_string(i)));
    EXPECT_EQ(texts(feed.newestFirst(Filter::All)), (std::vector<std::string>{"n6", "n5", "n4", "n3", "n2", "n1", "n0"}));
    EXPECT_EQ(texts(feed.newestFirst(Filter::Mine)), (std::vector<std::string>{"n6", "n3", "n0"}));
    EXPECT_EQ(texts(feed.newestFirst(Filter::Rivals)), (std::vector<std::string>{"n5", "n4", "n2", "n1"}));
    EXPECT_TRUE(NewsFeed().newestFirst(Filter::All).empty());
}

TEST(NewsFeed, AQueryCombinesOwnerKindAndEveryWordInAnyCase) {
    NewsFeed feed;
    feed.add(item(1, Kind::Release, true, "Halcyon opens \"Steel Water\" (action, $60 M)"));
    feed.add(item(2, Kind::Signing, false, "Paragon Vale signs Ada Steelman for \"Quiet Harbour\""));
    feed.add(item(3, Kind::Release, false, "Paragon Vale opens \"Quiet Harbour\" (drama, $20 M)"));
    feed.add(item(4, Kind::Award, true, "\"Steel Water\" wins Best Picture"));
    using Q = NewsFeed::Query;
    // The expected first words stand in feed order, newest first.
    struct Case {
        Q query;
        std::vector<std::string> firstWords;
    };
    // Cuts each text at its first space, so a headline that opens with a title keeps its quotation
    // mark.
    const auto first = [](const std::vector<const NewsItem*>& found) {
        std::vector<std::string> out;
        for (const NewsItem* i : found) out.push_back(i->text.substr(0, i->text.find(' ')));
        return out;
    };
    // An empty kind matches every kind and empty words match every text. Extra spaces and the
    // order of the words do not matter. "harbour steel water" finds nothing because no single item
    // holds all three: the signing has "Steelman" and "Harbour" but no "water".
    const std::vector<Case> cases = {
        {Q{}, {"\"Steel", "Paragon", "Paragon", "Halcyon"}},
        {Q{Filter::All, Kind::Release, ""}, {"Paragon", "Halcyon"}},
        {Q{Filter::Mine, Kind::Release, ""}, {"Halcyon"}},
        // Words are matched inside words too ("steel" in "Steelman"), in any case, all of them.
        {Q{Filter::All, {}, "STEEL"}, {"\"Steel", "Paragon", "Halcyon"}},
        {Q{Filter::All, {}, "  harbour   vale "}, {"Paragon", "Paragon"}},
        {Q{Filter::Rivals, Kind::Signing, "harbour"}, {"Paragon"}},
        {Q{Filter::All, {}, "harbour steel water"}, {}},
        {Q{Filter::Mine, Kind::Signing, ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.words);
        EXPECT_EQ(first(feed.newestFirst(c.query)), c.firstWords);
    }
}

TEST(NewsFeed, KeepsTwoYearsAndOneLineATime) {
    NewsFeed feed;
    std::vector<std::string> heard;
    // The listener hears the text after line breaks have become spaces, the form that fits one
    // saved line per item.
    feed.listener = [&](const NewsItem& i) { heard.push_back(i.text); };
    feed.add(item(10, Kind::Opening, false, "old"));
    feed.add(item(11, Kind::Opening, false, "two\nlines\r"));
    EXPECT_EQ(heard, (std::vector<std::string>{"old", "two lines "}));
    // An item is kept while it is less than KEPT_WEEKS old: the one of week 10 survives this call
    // and goes one week later, when that of week 11 still stays.
    feed.prune(10 + NewsFeed::KEPT_WEEKS - 1);
    EXPECT_EQ(feed.all().size(), 2u);
    feed.prune(10 + NewsFeed::KEPT_WEEKS);
    ASSERT_EQ(feed.all().size(), 1u);
    EXPECT_EQ(feed.all().front().week, 11);
}

TEST(NewsFeed, TheSavedTextLoadsBackAndADamagedOneLeavesItEmpty) {
    NewsFeed feed;
    feed.add(item(3, Kind::Signing, true, "Acme signs, at last"));
    feed.add(item(4, Kind::TopTen, false, ""));
    NewsFeed copy;
    ASSERT_TRUE(copy.load(feed.text()));
    EXPECT_EQ(copy.all(), feed.all());
    // Loading replaces what the feed held, and the carriage return of a Windows line end is not
    // taken into the text.
    const std::string crlf = "3,6,1,,,,-1,Acme signs\r\n";
    ASSERT_TRUE(copy.load(crlf));
    EXPECT_EQ(copy.all().front().text, "Acme signs");
    // A heading line is no item, a short line after two good ones spoils the whole text, and the
    // "x" spoils the first week number.
    for (const std::string& damaged : {std::string("NEWS,1\n"), feed.text() + "5,0,0\n", "x" + feed.text()}) {
        // Filled again before each damaged text, so that an empty feed afterwards shows the failed
        // load cleared it.
        ASSERT_TRUE(copy.load(feed.text()));
        EXPECT_FALSE(copy.load(damaged)) << damaged;
        EXPECT_TRUE(copy.all().empty());
    }
}

// The first argument is the earliest week that counts, itself included, and the second the most
// headlines wanted. From week 10 the limit of three leaves out the release, and the record of week
// 9 is too old.
TEST(NewsFeed, HeadlinesPutThePlayersNewsFirstThenWhatSaysMostOnePerKind) {
    NewsFeed feed;
    feed.add(item(9, Kind::Record, false, "too old"));
    feed.add(item(10, Kind::Release, false, "release"));
    feed.add(item(10, Kind::Record, false, "record"));
    feed.add(item(11, Kind::Signing, true, "my signing"));
    feed.add(item(11, Kind::Award, false, "award"));
    feed.add(item(12, Kind::Record, false, "newer record"));
    // One record only: the newer.
    EXPECT_EQ(texts(feed.headlines(10, 3)), (std::vector<std::string>{"my signing", "newer record", "award"}));
    EXPECT_EQ(texts(feed.headlines(12, 3)), (std::vector<std::string>{"newer record"}));
    EXPECT_TRUE(feed.headlines(13, 3).empty());
}

}  // namespace
}  // namespace backlot::test
