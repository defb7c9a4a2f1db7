/*
 * Checks the movie registry: its IDs, its active list, the release schedule, the sort order, the
 * status texts and the sale of a movie between studios. Films are put straight into a stage with
 * chosen weeks instead of being played there, so each rule is tested apart from the simulation.
 * The sale tests build on a fixture of their own, whose seller already holds a written script.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MovieFixture.h"

namespace backlot {
namespace {

using Stage = MovieStage::Stage;

class MovieRegistry : public MovieFixture {};

TEST_F(MovieRegistry, AddMovieDrawsFreshIdsAndRefusesTakenOnes) {
    auto first = std::make_unique<Movie>();
    // The registry takes ownership in the move below; the raw pointer stays good for as long as
    // the movie is registered.
    Movie* raw = first.get();
    ASSERT_TRUE(gm.movieManager.addMovie(std::move(first)));
    EXPECT_EQ(raw->movieID.size(), 6u);
    EXPECT_EQ(gm.movieManager.getMovie(raw->movieID), raw);

    auto twin = std::make_unique<Movie>();
    twin->setID(raw->movieID);
    // A taken ID is refused and the first movie keeps its place, so pointers to it still hold.
    EXPECT_FALSE(gm.movieManager.addMovie(std::move(twin)));
    EXPECT_EQ(gm.movieManager.allMovies.size(), 1u);
    EXPECT_EQ(gm.movieManager.getMovie(raw->movieID), raw);
    EXPECT_EQ(gm.movieManager.getMovie("NOPE00"), nullptr);
    // addMovie alone does not make a movie active; createMovie does.
    EXPECT_TRUE(gm.movieManager.activeMovies.empty());
    Movie* created = gm.movieManager.createMovie("Fresh");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getName(), "Fresh");
    EXPECT_TRUE(gm.movieManager.activeMovies.contains(created->movieID));

    gm.movieManager.clearMovies();
    EXPECT_TRUE(gm.movieManager.allMovies.empty());
    EXPECT_TRUE(gm.movieManager.activeMovies.empty());
}

TEST_F(MovieRegistry, ActiveMoviesKeepInsertionOrderAcrossRemovals) {
    std::vector<std::string> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(gm.movieManager.createMovie("M" + std::to_string(i))->movieID);
    gm.movieManager.removeActiveMovie(*gm.movieManager.getMovie(ids[1]));
    std::vector<std::string> walked(gm.movieManager.activeMovies.begin(), gm.movieManager.activeMovies.end());
    // Filling the gap with the last entry would give M0, M4, M2, M3 here; the order has to close
    // up instead.
    EXPECT_EQ(walked, (std::vector<std::string>{ids[0], ids[2], ids[3], ids[4]}));
}

TEST_F(MovieRegistry, ScheduleWithoutReleasesHasOnlyAnEmptyWeekZero) {
    Movie* onHold = gm.movieManager.createMovie("On Hold");
    onHold->updateStage(Stage::Marketing);
    onHold->setWeeksLeft(0);
    const auto schedule = gm.movieManager.getScheduledReleases();
    // Week 0 is present even when empty. The film on hold also has 0 weeks left but is not listed
    // there, since that week is for films already in release.
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_TRUE(schedule.at(0).empty());
}

TEST_F(MovieRegistry, ScheduleGroupsByWeeksUntilRelease) {
    auto add = [&](const std::string& name, Stage stage, int weeksLeft, int releaseWeek = -1) {
        Movie* movie = gm.movieManager.createMovie(name);
        movie->updateStage(stage);
        movie->setWeeksLeft(weeksLeft);
        movie->setReleaseWeek(releaseWeek);
        return movie->movieID;
    };
    const std::string older = add("Older", Stage::Release, 3, 50);
    const std::string newer = add("Newer", Stage::Release, 5, 52);
    const std::string soonB = add("Soon B", Stage::Marketing, 2);
    const std::string soonA = add("Soon A", Stage::Marketing, 2);
    const std::string later = add("Later", Stage::Marketing, 4);
    add("Held", Stage::Marketing, -1);
    add("Filming", Stage::Filming, 2);
    const std::string gone = add("Gone", Stage::Done, 0, 40);
    gm.movieManager.removeActiveMovie(*gm.movieManager.getMovie(gone));

    const auto schedule = gm.movieManager.getScheduledReleases();
    ASSERT_EQ(schedule.size(), 3u);
    // Films in release share week 0, the latest release week first (52 before 50), whatever their
    // weeks left.
    EXPECT_EQ(schedule.at(0), (std::vector<std::string>{newer, older}));
    // Films due in the same week go by name, although B was added first.
    EXPECT_EQ(schedule.at(2), (std::vector<std::string>{soonA, soonB}));
    EXPECT_EQ(schedule.at(4), std::vector<std::string>{later});
}

// Within a stage the rules differ. Unwritten scripts come first, by name, then written ones with
// the most weeks left first; casting goes by name; filming goes by weeks left, then name. Dated
// films run from the furthest date to the nearest, with those on hold after them by name. Released
// and finished films go by release week, newest first.
TEST_F(MovieRegistry, SortOrdersByStageThenByTheStageRule) {
    addPerson("WRITER", Person::Type::Writer);
    std::vector<std::string> expected;
    auto add = [&](const std::string& name, Stage stage, int weeksLeft, int releaseWeek, bool written) {
        Movie* movie = gm.movieManager.createMovie(name);
        movie->setStudioID("PLAYER");
        if (written) movie->writer.emplace("WRITER", 0, 0);
        movie->updateStage(stage);
        movie->setWeeksLeft(weeksLeft);
        movie->setReleaseWeek(releaseWeek);
        expected.push_back(movie->movieID);
    };
    // In the expected order.
    add("B unwritten", Stage::Script, 0, -1, false);
    add("C unwritten", Stage::Script, 0, -1, false);
    add("Z writing", Stage::Script, 3, -1, true);
    add("A writing", Stage::Script, 1, -1, true);
    add("A casting", Stage::Casting, 0, -1, true);
    add("B casting", Stage::Casting, 0, -1, true);
    add("Long shoot", Stage::Filming, 5, -1, true);
    add("Short shoot A", Stage::Filming, 2, -1, true);
    add("Short shoot B", Stage::Filming, 2, -1, true);
    // The names run against the expected order, so sorting dated films by name would fail.
    add("Z dated", Stage::Marketing, 4, -1, true);
    add("A dated", Stage::Marketing, 1, -1, true);
    // Held films ignore their weeks left: -2 and 0 stand in the order of their names.
    add("A on hold", Stage::Marketing, -2, -1, true);
    add("B on hold", Stage::Marketing, 0, -1, true);
    add("Newest", Stage::Release, 6, 60, true);
    add("Oldest", Stage::Release, 1, 55, true);
    add("Done late", Stage::Done, 0, 50, true);
    add("Done early", Stage::Done, 0, 20, true);

    std::vector<std::string> ids = expected;
    // Reversing puts each pair of movies in the wrong order, so a sort that does nothing cannot
    // pass.
    std::reverse(ids.begin(), ids.end());
    ids.insert(ids.begin() + 3, "NOPE00");  // unknown IDs go last
    gm.movieManager.sort(ids);
    expected.push_back("NOPE00");
    EXPECT_EQ(ids, expected);
}

TEST(MovieStatus, StatusTextByStage) {
    Movie movie;
    struct Case {
        Stage stage;
        int weeksLeft;
        int releaseWeek;
        const char* text;
    };
    // Release weeks count from 48 as the first week of year 1, with 48 weeks to a year: 100 = 2 x
    // 48 + 4 is the fifth week of year 2. Stage 9 has no text of its own and gets the general one.
    const Case cases[] = {
        {Stage::Script, 3, -1, "Writing"},
        {Stage::Casting, 0, -1, "Casting"},
        {Stage::Filming, 4, -1, "Filming"},
        {Stage::Marketing, 0, -1, "Release on Hold"},
        {Stage::Marketing, -2, -1, "Release on Hold"},
        {Stage::Marketing, 1, -1, "Releases Next Week"},
        {Stage::Marketing, 4, -1, "Releases in 4 weeks"},
        {Stage::Release, 6, 48, "Week 1, Year 1"},
        {Stage::Done, 0, 100, "Week 5, Year 2"},
        {static_cast<Stage>(9), 0, -1, "Production"},
    };
    for (const Case& c : cases) {
        // The stage is set first, so the case's own weeks stand even if a change of stage touches
        // them.
        movie.updateStage(c.stage);
        movie.setWeeksLeft(c.weeksLeft);
        movie.setReleaseWeek(c.releaseWeek);
        EXPECT_EQ(MovieManager::getMovieInfoStr(movie), c.text);
    }
}

class MoviePurchase : public MovieFixture {
protected:
    MoviePurchase() {
        spec = addStudio(StudioManager::SPEC_ID, 1000);
        addPerson("WRITER", Person::Type::Writer);
        script = addScript(*spec, "Spec Script", {});
        EXPECT_TRUE(script->addWriter(gm, "WRITER", 10, 0));  // SPEC's cash is now 990
        script->updateStage(Stage::Casting);
        script->writer->setReview(70);  // price 10 x 0.8
    }
    Studio* spec;
    Movie* script;
};

TEST_F(MoviePurchase, BuyingMovesTheMovieItsFranchiseAndItsAwards) {
    Studio* rival = addStudio("RIVAL1", 50);
    Franchise* franchise = gm.franchiseManager.getFranchise(script->franchiseID);
    ASSERT_NE(franchise, nullptr);
    // The seller keeps another movie of the same franchise.
    Movie* sibling = gm.movieManager.createMovie("Sibling");
    // The sibling is tied in from both sides, studio and franchise, so the sale has something it
    // must leave behind.
    sibling->setStudioID(spec->studioID);
    sibling->setFranchiseID(franchise->franchiseID);
    spec->addMovie(sibling->movieID);
    franchise->addMovie(sibling->movieID);
    script->addAward("AWARD1");
    // AWARD1 is on both the movie and the seller and moves with the sale; AWARD2 is on the seller
    // alone and stays.
    spec->addAward("AWARD1");
    spec->addAward("AWARD2");

    // The caller's price is what is paid, not the 8 the script is worth by its review.
    gm.movieManager.buyMovie(*script, *rival, 7.5);

    EXPECT_EQ(script->studioID, "RIVAL1");
    // The franchise follows the bought movie even though the seller still owns another film in it.
    EXPECT_EQ(franchise->studioID, "RIVAL1");
    EXPECT_EQ(rival->movies, std::vector<std::string>{script->movieID});
    EXPECT_EQ(rival->franchises, std::vector<std::string>{franchise->franchiseID});
    EXPECT_EQ(rival->awards, std::vector<std::string>{"AWARD1"});
    EXPECT_EQ(spec->movies, std::vector<std::string>{sibling->movieID});
    EXPECT_TRUE(spec->franchises.empty());
    EXPECT_EQ(spec->awards, std::vector<std::string>{"AWARD2"});
    // 50 - 7.5 for the buyer; the seller had 990 left after paying the writer and now has 997.5.
    EXPECT_DOUBLE_EQ(rival->cash, 42.5);
    EXPECT_DOUBLE_EQ(spec->cash, 997.5);
    EXPECT_EQ(sibling->studioID, spec->studioID);  // only the bought movie changes hands
}

}  // namespace
}  // namespace backlot
