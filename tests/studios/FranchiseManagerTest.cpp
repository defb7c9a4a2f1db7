/*
 * These tests pin the figures that franchises and studios derive from the movies they list. Both
 * hold movie ids rather than movies, so each figure is asked for with the game root, and an id
 * without a registered movie must add nothing. The fixture registers movies at a chosen stage,
 * with grosses and spending, and the tests then compare counts, box office, sort order and
 * spendable cash with hand-worked values. The franchise registry's handling of duplicates and bad
 * save lines is covered here too.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "core/Rand.h"
#include "FiguresFixture.h"

using namespace backlot;

using FranchiseManagerTest = FiguresFixture;

TEST_F(FranchiseManagerTest, CreateAddAndLookUp) {
    // The new franchise gets a drawn id, so seeding keeps the run repeatable; the test relies on
    // the id's length and not on its text.
    Rand::seed(3);
    FranchiseManager& manager = gm.franchiseManager;
    Franchise* first = manager.createFranchise("Night Harbor");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->franchiseID.size(), 6u);
    EXPECT_EQ(first->popularity, 10);
    EXPECT_EQ(first->getName(), "Night Harbor");
    EXPECT_EQ(manager.getFranchise(first->franchiseID), first);

    // Same id under another name: the refusal must leave the stored entry untouched, which is why
    // the name is read back through the registry afterwards.
    Franchise duplicate;
    duplicate.setID(first->franchiseID);
    duplicate.setName("Other");
    EXPECT_EQ(manager.addFranchise(duplicate), nullptr);
    EXPECT_EQ(manager.franchises.size(), 1u);
    EXPECT_EQ(manager.getFranchise(first->franchiseID)->name, "Night Harbor");

    // By name: exact and case-sensitive, the first in registry order wins.
    Franchise second;
    second.setID("second");
    second.setName("Night Harbor");
    ASSERT_NE(manager.addFranchise(second), nullptr);
    // This compares pointers, so it also requires that the first entry keeps its address when a
    // second one is added.
    EXPECT_EQ(manager.getFranchiseByName("Night Harbor"), first);
    EXPECT_EQ(manager.getFranchiseByName("night harbor"), nullptr);
    EXPECT_EQ(manager.getFranchiseByName("Night Harbor "), nullptr);
    EXPECT_EQ(manager.getFranchise("missing"), nullptr);
}

TEST_F(FranchiseManagerTest, LoadStopsAtTheFirstBadOrDuplicateLine) {
    FranchiseManager& manager = gm.franchiseManager;
    EXPECT_TRUE(manager.loadFranchises({"aaaaaa,S1,One,10", "bbbbbb,S1,Two,20"}));
    // "Three" goes in, then aaaaaa collides with the id loaded by the previous call, so "Four" is
    // never reached. Loading adds to what is there, and a failed call does not undo the lines
    // before the failure.
    EXPECT_FALSE(manager.loadFranchises({"cccccc,S1,Three,10", "aaaaaa,S2,Again,10", "dddddd,S1,Four,10"}));
    // Here the popularity "many" is not a number: "Five" stays, "Six" and everything after it are
    // dropped.
    EXPECT_FALSE(manager.loadFranchises({"eeeeee,S1,Five,10", "ffffff,S1,Six,many", "gggggg,S1,Seven,10"}));
    std::vector<std::string> kept;
    for (const auto& [id, franchise] : manager.franchises) kept.push_back(franchise->name);
    EXPECT_EQ(kept, (std::vector<std::string>{"One", "Two", "Three", "Five"}));
}

TEST_F(FranchiseManagerTest, ReleasesAndBoxOfficeCountOnlyExistingReleasedMovies) {
    Franchise franchise;
    // The stage number goes into the id because the fixture expects each registration to succeed,
    // which needs distinct ids.
    for (auto stage : {MovieStage::Stage::Script, MovieStage::Stage::Casting, MovieStage::Stage::Filming,
                       MovieStage::Stage::Marketing})
        franchise.addMovie(addMovie("P" + std::to_string(static_cast<int>(stage)), stage).movieID);
    EXPECT_EQ(franchise.getReleases(gm), 0);
    EXPECT_EQ(franchise.getTotalBoxOffice(gm), 0);

    franchise.addMovie(addMovie("R", MovieStage::Stage::Release, {0.1}).movieID);
    franchise.addMovie(addMovie("D", MovieStage::Stage::Done, {0.2}).movieID);
    franchise.addMovie("ghost");
    EXPECT_EQ(franchise.getReleases(gm), 2);
    EXPECT_EQ(franchise.getTotalBoxOffice(gm), 0.3);  // rounded, not 0.30000000000000004
}

TEST_F(FranchiseManagerTest, SortByPopularityThenBoxOfficeThenReleasesThenName) {
    FranchiseManager& manager = gm.franchiseManager;
    // name, popularity, grosses of released movies, movies still in production
    struct Row {
        std::string name;
        int popularity;
        std::vector<double> released;
        int inProduction;
    };
    const std::vector<Row> rows = {
        {"Beta", 20, {}, 0},        {"Zed", 20, {5.0}, 1},  {"Low", 5, {100.0}, 0}, {"Top", 50, {}, 0},
        {"Yew", 20, {2.5, 2.5}, 0}, {"Alpha", 20, {}, 0},   {"Xylo", 20, {10.0}, 0},
    };
    // The list starts with an id that no franchise has, to show that sorting tolerates it and
    // moves it to the end.
    std::vector<std::string> order{"missing"};
    int movieNumber = 0;
    for (const Row& row : rows) {
        Franchise franchise;
        franchise.setID(row.name);
        franchise.setName(row.name);
        franchise.setPopularity(row.popularity);
        for (double gross : row.released)
            franchise.addMovie(addMovie("m" + std::to_string(movieNumber++), MovieStage::Stage::Release, {gross}).movieID);
        for (int i = 0; i < row.inProduction; ++i)
            franchise.addMovie(addMovie("m" + std::to_string(movieNumber++), MovieStage::Stage::Filming).movieID);
        ASSERT_NE(manager.addFranchise(franchise), nullptr);
        order.push_back(row.name);
    }
    // Top leads with 50. Among those at 20, Xylo has 10 in grosses; Yew and Zed tie at 5, but Yew
    // has two releases to Zed's one, as Zed's filming movie does not count. Alpha and Beta tie on
    // everything but name. Low comes after them despite its 100, because popularity is compared
    // first.
    manager.sort(order);
    EXPECT_EQ(order, (std::vector<std::string>{"Top", "Xylo", "Yew", "Zed", "Alpha", "Beta", "Low", "missing"}));
}

using StudioFiguresTest = FiguresFixture;

TEST_F(StudioFiguresTest, SpendableCashSubtractsOnlyUnspentBudgetBeforeMarketing) {
    Studio studio;
    studio.setCash(100);
    studio.addMovie(addMovie("S", MovieStage::Stage::Script, {}, 30, 10).movieID);    // 20 left to spend
    studio.addMovie(addMovie("C", MovieStage::Stage::Casting, {}, 10, 0).movieID);    // 10 left
    studio.addMovie(addMovie("F", MovieStage::Stage::Filming, {}, 5, 8).movieID);     // overspent: nothing back
    studio.addMovie(addMovie("M", MovieStage::Stage::Marketing, {}, 50, 0).movieID);  // ignored
    studio.addMovie(addMovie("R", MovieStage::Stage::Release, {4}, 50, 0).movieID);   // ignored
    studio.addMovie("ghost");                                                          // ignored
    // 100 - 20 - 10 - 0 = 70. Counting the overspent film as 5 - 8 would wrongly give back 3, and
    // the marketing movie alone would take off 50.
    EXPECT_DOUBLE_EQ(studio.getSpendableCash(gm), 70);
    studio.setCash(5);
    EXPECT_DOUBLE_EQ(studio.getSpendableCash(gm), -25);  // may go negative
}

// A movie leaving the active movies drops out of the studio's open movies only when it holds no cash back;
// the player's finished film with unspent target budget keeps counting, as in the walk over every movie.
TEST_F(StudioFiguresTest, FinishedMoviesLeaveTheOpenMoviesOnlyWhenTheyHoldNoCashBack) {
    Studio record;
    record.setID("ST");
    Studio& studio = *gm.studioManager.addStudio(record);
    studio.setCash(100);
    for (auto [id, target, spent] : {std::tuple{"Kept", 40.0, 10.0}, {"Closed", 0.0, 12.0}, {"Over", 5.0, 8.0},
                                     {"Casting", 10.0, 0.0}}) {
        Movie& movie = addMovie(id, MovieStage::Stage::Casting, {}, target, spent);
        // Leaving the active movies is done with the movie alone, so the studio id is what ties it
        // to the studio whose open list must change.
        movie.setStudioID("ST");
        gm.movieManager.addActiveMovie(movie);
        studio.addMovie(id);
    }
    for (const char* id : {"Kept", "Closed", "Over"}) {
        Movie& movie = *gm.movieManager.getMovie(id);
        // The stage is set before the removal, so the decision is made on a finished movie: "Kept"
        // has 40 - 10 = 30 unspent and stays open, "Closed" has no target and "Over" is 3 past its
        // target, so both go.
        movie.updateStage(MovieStage::Stage::Done);
        gm.movieManager.removeActiveMovie(movie);
    }
    EXPECT_EQ(studio.openMovies, (std::vector<std::string>{"Kept", "Casting"}));
    EXPECT_EQ(studio.movies.size(), 4u);
    EXPECT_DOUBLE_EQ(studio.getSpendableCash(gm), 60);  // 30 left on the finished film, 10 on the script

    // After the lists are emptied, updateMovies has to rebuild them from the registered movies and
    // reach the same open list, so the rebuild must apply the same rule as the step-by-step
    // removal.
    studio.clearMovies();
    gm.saveManager.updateMovies();
    EXPECT_EQ(studio.openMovies, (std::vector<std::string>{"Kept", "Casting"}));
    EXPECT_DOUBLE_EQ(studio.getSpendableCash(gm), 60);
}

TEST_F(StudioFiguresTest, ReleasesAndBoxOffice) {
    Studio studio;
    studio.addMovie(addMovie("F", MovieStage::Stage::Filming).movieID);
    studio.addMovie(addMovie("R", MovieStage::Stage::Release, {1.25, 0.5}).movieID);
    studio.addMovie(addMovie("D", MovieStage::Stage::Done, {3}).movieID);
    studio.addMovie("ghost");
    EXPECT_EQ(studio.getReleases(gm), 2);
    // 1.25 + 0.5 + 3; these values are exact in binary, so plain equality is enough.
    EXPECT_EQ(studio.getTotalBoxOffice(gm), 4.75);
}
