/*
 * Checks the award shows, the award records and the links that a given award leaves on the people,
 * movies, studios and franchises involved. Records reach the manager in three ways: built by
 * record() and handed to addAward(), parsed from text by loadAwards(), or made by giveAward() from
 * a movie in the simulated world. They are then found by identifier, by year, or by show, category
 * and year together. Insertion order shows in the results, so several tests compare whole
 * identifier lists instead of counts.
 */
#include <gtest/gtest.h>

#include <set>

#include "AwardTestWorld.h"
#include "simulation/Award.h"

namespace backlot::test {
namespace {

using Category = AwardInfo::Category;

// Builds a nomination with no person or movie, enough for the tests on identifiers and lookups. An
// empty id asks addAward() to draw one; ownership passes to the manager with the pointer.
std::unique_ptr<AwardInfo> record(const std::string& id, int show, Category category, int year) {
    auto award = std::make_unique<AwardInfo>();
    award->create(show, "", "", year, AwardInfo::Status::Nomination, category);
    award->setID(id);
    return award;
}

class AwardManagerTest : public AwardTestWorld {};

TEST_F(AwardManagerTest, FiveShowsWithDistinctNamesComeWithTheGame) {
    const auto& shows = gm.awardManager.awards;
    ASSERT_EQ(shows.size(), AwardManager::SHOW_COUNT);
    std::set<std::string> names;
    for (const Award& show : shows) {
        EXPECT_FALSE(show.description.empty());
        EXPECT_FALSE(show.winnerSprite.empty());
        EXPECT_FALSE(show.nominationSprite.empty());
        names.insert(show.formalName);
    }
    EXPECT_EQ(names.size(), AwardManager::SHOW_COUNT);
    // Shows are looked up by index from 0 to 4, so 5 is one past the end. Both sides of the range
    // give null.
    EXPECT_EQ(gm.awardManager.getAward(5), nullptr);
    EXPECT_EQ(gm.awardManager.getAward(-1), nullptr);
}

TEST(Award, ParseListSkipsEntriesWithoutNamesAndRejectsOtherText) {
    // Only A and D survive: B has no formalName, 7 is not an object, and C's formalName is a
    // number. A bad entry is passed over without ending the list, and a missing sprite becomes an
    // empty string.
    const auto shows = Award::parseList(
        R"([{"name": "A", "formalName": "A Awards", "description": "d"}, {"name": "B"}, 7,
            {"name": "C", "formalName": 3}, {"name": "D", "formalName": "D Prize"}])");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].formalName, "A Awards");
    EXPECT_EQ(shows[0].winnerSprite, "");
    EXPECT_EQ(shows[1].name, "D");
    EXPECT_TRUE(Award::parseList("not json [").empty());
    // The entry itself would be acceptable, but it is not inside an array, so nothing is read.
    EXPECT_TRUE(Award::parseList(R"({"name": "A", "formalName": "A"})").empty());
}

TEST(AwardInfo, FreshRecordAndCategoryNames) {
    const AwardInfo fresh;
    EXPECT_EQ(fresh.awardShowID, 0);
    EXPECT_EQ(fresh.category, Category::Actor);
    EXPECT_EQ(fresh.year, 1);
    EXPECT_EQ(fresh.status, AwardInfo::Status::Nomination);
    EXPECT_TRUE(fresh.awardID.empty() && fresh.personID.empty() && fresh.movieID.empty());

    // Valid categories run from 0 to 6. The values just outside, -1 and 7, give an empty name.
    const std::vector<std::pair<int, std::string>> names{{-1, ""},
                                                         {0, "Best Picture"},
                                                         {3, "Best Supporting Actor"},
                                                         {4, "Best Supporting Actress"},
                                                         {6, "Best Writing"},
                                                         {7, ""}};
    for (const auto& [category, name] : names) EXPECT_EQ(AwardInfo::categoryName(category), name) << category;
}

TEST_F(AwardManagerTest, YearsAreDistinctAndAscendingWithTwoForAnEmptyMap) {
    EXPECT_EQ(gm.awardManager.getYears(), (std::vector<std::int32_t>{2}));
    // Empty ids let all three records in under drawn identifiers. Year 5 is added before and after
    // year 3, so the result has to be both sorted and free of repeats.
    gm.awardManager.addAward(record("", 0, Category::Picture, 5));
    gm.awardManager.addAward(record("", 1, Category::Actor, 3));
    gm.awardManager.addAward(record("", 2, Category::Writing, 5));
    EXPECT_EQ(gm.awardManager.getYears(), (std::vector<std::int32_t>{3, 5}));
}

TEST_F(AwardManagerTest, AddAwardDrawsFreshIdentifiersAndRefusesTakenOnes) {
    EXPECT_TRUE(gm.awardManager.addAward(record("AAAAAA", 0, Category::Picture, 2)));
    EXPECT_FALSE(gm.awardManager.addAward(record("AAAAAA", 3, Category::Actor, 4)));
    EXPECT_EQ(gm.awardManager.awardWinners.size(), 1u);
    // Show 0 belongs to the first record; the refused one had show 3. A taken identifier must not
    // overwrite what is stored.
    EXPECT_EQ(gm.awardManager.getAwardInfo("AAAAAA")->awardShowID, 0);

    EXPECT_TRUE(gm.awardManager.addAward(record("", 0, Category::Picture, 2)));
    const std::string drawn = gm.awardManager.awardWinners.back().first;
    EXPECT_EQ(drawn.size(), 6u);
    EXPECT_NE(drawn, "AAAAAA");
    EXPECT_EQ(gm.awardManager.getAwardInfo("nope"), nullptr);
}

TEST_F(AwardManagerTest, LoadAwardsStopsAtTheFirstBadLineOrTakenIdentifier) {
    EXPECT_TRUE(gm.awardManager.loadAwards({}));
    EXPECT_TRUE(gm.awardManager.loadAwards({"A1,0,,MOV001,2,0,0", "A2,3,PER001,MOV002,2,1,1"}));
    // A3 is stored, A1 is already taken, and A4 is never reached. Records read before the failure
    // stay, so a false result does not mean that nothing was loaded.
    EXPECT_FALSE(gm.awardManager.loadAwards({"A3,0,,MOV003,1,0,0", "A1,4,,MOV004,1,0,0", "A4,0,,MOV005,1,0,0"}));
    EXPECT_FALSE(gm.awardManager.loadAwards({"A5,0,,MOV006,1,9,0", "A6,0,,MOV007,1,0,0"}));  // no status 9
    std::vector<std::string> ids;
    for (const auto& [id, award] : gm.awardManager.awardWinners) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"A1", "A2", "A3"}));
    // In A2's line the show comes second, and the last two numbers are status and category, both 1
    // here: Winner and Actor.
    const AwardInfo& win = *gm.awardManager.getAwardInfo("A2");
    EXPECT_EQ(win.awardShowID, 3);
    EXPECT_EQ(win.personID, "PER001");
    EXPECT_EQ(win.status, AwardInfo::Status::Winner);
    EXPECT_EQ(win.category, Category::Actor);
}

TEST_F(AwardManagerTest, GetAwardsMatchesShowCategoryAndYearInMapOrder) {
    // A2 differs from the query in category, A3 in show and A4 in year, which leaves A1 and A5 in
    // the order they were added.
    gm.awardManager.addAward(record("A1", 0, Category::Actor, 2));
    gm.awardManager.addAward(record("A2", 0, Category::Actress, 2));
    gm.awardManager.addAward(record("A3", 3, Category::Actor, 2));
    gm.awardManager.addAward(record("A4", 0, Category::Actor, 1));
    gm.awardManager.addAward(record("A5", 0, Category::Actor, 2));
    std::vector<std::string> ids;
    for (const AwardInfo* award : gm.awardManager.getAwards(0, Category::Actor, 2)) ids.push_back(award->awardID);
    EXPECT_EQ(ids, (std::vector<std::string>{"A1", "A5"}));

    // All categories in one walk give the same lists.
    const auto byCategory = gm.awardManager.getAwardsByCategory(0, 2);
    for (std::int32_t c = 0; c <= AwardInfo::MAX_CATEGORY; ++c) {
        const auto category = static_cast<Category>(c);
        // getAwards() returns pointers, so equal lists mean the same records in the same order,
        // not just records that look alike. Categories with no awards are compared too.
        EXPECT_EQ(byCategory[static_cast<std::size_t>(c)], gm.awardManager.getAwards(0, category, 2)) << c;
    }
}

TEST_F(AwardManagerTest, GiveAwardRecordsThisYearsNominationAndLinksIt) {
    Movie* movie = releasedMovie(*rival, 50, 70);
    // Looked up before the award is given and read again afterwards, so the checks below see the
    // manager's own record change.
    const Person* writer = gm.personManager.getPerson(movie->writer->personID);
    setWeekOfYear(9);

    AwardInfo* award = gm.awardManager.giveAward(0, Category::Writing, writer->personID, movie->movieID);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->year, YEAR);
    EXPECT_EQ(award->status, AwardInfo::Status::Nomination);
    // One identifier must appear exactly once in four places: the writer, the movie, its studio
    // and its franchise.
    const std::vector<std::string> linked{award->awardID};
    EXPECT_EQ(writer->awards, linked);
    EXPECT_EQ(movie->awards, linked);
    EXPECT_EQ(rival->awards, linked);
    EXPECT_EQ(gm.franchiseManager.getFranchise(movie->franchiseID)->awards, linked);
    EXPECT_EQ(gm.gameInfo.prestige, 0);  // a rival's nomination earns the player nothing

    // A record whose movie is gone links nothing.
    AwardInfo orphan;
    // The writer does exist, so an unchanged list shows that a missing movie stops the person's
    // link as well. The record is passed straight to updateAwardLists() and is never added to the
    // manager.
    orphan.create(0, writer->personID, "GONE00", YEAR, AwardInfo::Status::Nomination, Category::Writing);
    orphan.setID("ORPHAN");
    gm.awardManager.updateAwardLists(orphan);
    EXPECT_EQ(writer->awards, linked);
}

}  // namespace
}  // namespace backlot::test
