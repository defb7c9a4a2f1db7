#include "persistence/GrossCausesFile.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "movies/Movie.h"

using namespace backlot;

namespace {

class GrossCausesFileTest : public ::testing::Test {
protected:
    GrossCausesFileTest() : gm(prefs) {}

    // A movie released in week 10 with two explained weeks (and a third gross without causes).
    Movie* addMovie(const std::string& id) {
        auto movie = std::make_unique<Movie>();
        movie->create(id);
        movie->setReleaseWeek(10);
        for (int w = 0; w < 2; ++w) {
            GrossCauses causes;
            causes.week = 10 + w;
            causes.amounts = {2500, 7000, -1234, 300, 0, -900 * w, 1000, 2000, 0, -50, 17};
            movie->grossCauses.push_back(causes);
            movie->addBoxOffice(GrossCauses::money(causes.total()));
        }
        Movie* raw = movie.get();
        EXPECT_TRUE(gm.movieManager.addMovie(std::move(movie)));
        return raw;
    }

    MemoryPreferences prefs;
    GameManager gm;
};

TEST_F(GrossCausesFileTest, TheCausesAndWeeksReadBackAsTheyWere) {
    Movie* a = addMovie("A1");
    Movie* b = addMovie("B2");
    gm.movieManager.marketWeeks = {{10, 7, "A1"}, {11, 9, "B2"}, {12, 4, ""}};
    const std::string text = GrossCausesFile::text(gm);
    const auto causesA = a->grossCauses, causesB = b->grossCauses;
    const auto weeks = gm.movieManager.marketWeeks;
    a->grossCauses.clear();
    b->grossCauses.clear();
    gm.movieManager.marketWeeks.clear();

    ASSERT_TRUE(GrossCausesFile::read(gm, text));
    EXPECT_EQ(a->grossCauses, causesA);
    EXPECT_EQ(b->grossCauses, causesB);
    EXPECT_EQ(gm.movieManager.marketWeeks, weeks);
    EXPECT_EQ(GrossCausesFile::text(gm), text);
}

TEST_F(GrossCausesFileTest, AMovieThatDoesNotMatchItsGrossesOrIsUnknownIsSkipped) {
    Movie* a = addMovie("A1");
    Movie* b = addMovie("B2");
    const std::string text = GrossCausesFile::text(gm);
    b->boxOffice[1].amount += 0.001;  // the save's grosses moved on: B's causes no longer add up
    a->grossCauses.clear();
    b->grossCauses.clear();
    ASSERT_TRUE(GrossCausesFile::read(gm, text + "ZZ;10,1,0,0,0,0,0,0,0,0,0,0\n"));
    EXPECT_EQ(a->grossCauses.size(), 2u);
    EXPECT_TRUE(b->grossCauses.empty());
}

TEST_F(GrossCausesFileTest, ADamagedFileChangesNothing) {
    Movie* a = addMovie("A1");
    gm.movieManager.marketWeeks = {{10, 7, "A1"}};
    const std::string good = GrossCausesFile::text(gm);
    const auto causes = a->grossCauses;
    const std::string weeksAt = ":WEEKS\n", moviesAt = ":MOVIES\n";
    const std::string damaged[] = {
        "",
        good.substr(good.find('\n') + 1),                                  // no header
        ":CAUSES,floor\n" + good.substr(good.find('\n') + 1),             // another set of causes
        good + "A1;12,1,2\n",                                              // too few amounts
        good + "A1;12,1,2,3,4,5,6,7,8,9,10,11,12\n",                      // too many
        good + "A1;11,x,0,0,0,0,0,0,0,0,0,0\n",                            // not a number
        good + "A1;11,0,0,0,0,0,0,0,0,0,0,0;11,0,0,0,0,0,0,0,0,0,0,0\n",  // a week twice
        good.substr(0, good.find(moviesAt)) + "10,x,A1\n" + moviesAt,      // a damaged week
        good.substr(0, good.find(weeksAt)) + "stray\n",                    // a line outside the sections
        std::string("\xff\xfe\0garbage", 11),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(GrossCausesFile::read(gm, text));
        EXPECT_EQ(a->grossCauses, causes);
        ASSERT_EQ(gm.movieManager.marketWeeks.size(), 1u);
    }
}

}  // namespace
