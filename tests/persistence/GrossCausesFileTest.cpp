#include "persistence/GrossCausesFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "movies/Movie.h"
#include "simulation/GrossAttribution.h"
#include "simulation/LoadedCauses.h"

using namespace backlot;

namespace {

class GrossCausesFileTest : public ::testing::Test {
protected:
    GrossCausesFileTest() : gm(prefs) {
        gm.movieManager.marketWeeks = {{10, 7, "A1", 40000, 120, 900, 400, 60000, 4900, 7700, 6650},
                                       {11, 9, "B2", 52000, 150, 1100, 500, 81000, 6300, 9000, 9100},
                                       {12, 4, "", 30000, 90, 700, 300, 35000, 2800, 4400, 4000}};
        const MarketWeek* before = nullptr;
        for (MarketWeek& week : gm.movieManager.marketWeeks) {
            week.follow(before);
            before = &week;
        }
    }

    // A movie released in week 10 with factors for the given weeks and a gross each week up to the
    // last: what the factors make where it has them, something else where it has none.
    Movie* addMovie(const std::string& id, const std::vector<int>& weeks) {
        auto movie = std::make_unique<Movie>();
        movie->create(id);
        movie->setReleaseWeek(10);
        for (int week = 10; week <= weeks.back(); ++week) {
            if (std::find(weeks.begin(), weeks.end(), week) == weeks.end()) {
                movie->addBoxOffice(1.5);
                continue;
            }
            GrossFactors f;
            f.week = week;
            f.values = {week == 11 ? 30 : -20, 704, 150, 0, 25300, 2500, 80};
            movie->grossFactors.push_back(f);
            // Released that week, the factors make the undecayed gross; it then halves every week.
            const MarketWeek& market = *gm.movieManager.getMarketWeek(week);
            Movie released = *movie;
            released.setReleaseWeek(week);
            const GrossBreakdown undecayed = f.breakdown(market, released, 0, false);
            movie->addBoxOffice(undecayed.floor + undecayed.marketGross * std::pow(0.5, week - 10));
            movie->grossCauses.push_back(
                GrossAttribution::explain(f.breakdown(market, *movie, movie->boxOffice.back().amount,
                                                         gm.movieManager.opensFranchise(*movie))));
        }
        Movie* raw = movie.get();
        EXPECT_TRUE(gm.movieManager.addMovie(std::move(movie)));
        return raw;
    }

    MemoryPreferences prefs;
    GameManager gm;
};

TEST_F(GrossCausesFileTest, TheFactorsWeeksAndCausesReadBackAsTheyWere) {
    Movie* a = addMovie("A1", {10, 11, 12});
    Movie* b = addMovie("B2", {10, 12});  // no factors for week 11
    const std::string text = GrossCausesFile::text(gm);
    // Each value is its change from the week before, unchanged ones are left out, and so is the week of an
    // entry in the release week or right after the one before.
    EXPECT_NE(text.find("A1;-20,704,150,,25300,2500,80;50;-50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("B2;-20,704,150,,25300,2500,80;12:\n"), std::string::npos) << text;

    const Movie before[] = {*a, *b};
    const auto weeks = gm.movieManager.marketWeeks;
    for (Movie* m : {a, b}) {
        m->grossFactors.clear();
        m->grossCauses.clear();
    }
    gm.movieManager.marketWeeks.clear();

    ASSERT_TRUE(GrossCausesFile::read(gm, text));
    EXPECT_EQ(a->grossFactors, before[0].grossFactors);
    EXPECT_EQ(LoadedCauses::of(gm.movieManager, *a), before[0].grossCauses);
    EXPECT_EQ(b->grossFactors, before[1].grossFactors);
    EXPECT_EQ(LoadedCauses::of(gm.movieManager, *b), before[1].grossCauses);
    EXPECT_EQ(gm.movieManager.marketWeeks, weeks);
    EXPECT_EQ(GrossCausesFile::text(gm), text);
}

TEST_F(GrossCausesFileTest, AMovieWhoseFactorsDoNotFitItsGrossesOrThatIsUnknownIsSkipped) {
    Movie* kept = addMovie("A1", {10, 11});
    Movie* movedOn = addMovie("B2", {10, 11});
    Movie* late = addMovie("C3", {10, 11});
    Movie* early = addMovie("D4", {10});
    std::string text = GrossCausesFile::text(gm);
    movedOn->boxOffice[0].amount *= 1.1;  // the save's grosses moved on: B's factors no longer make them
    late->boxOffice.pop_back();           // C has factors for a week it has no gross of
    text += "ZZ;10:1\n";                 // no such movie
    text.replace(text.find("D4;"), 3, "D4;9:");  // D's week has no market week
    for (Movie* m : {kept, movedOn, late, early}) {
        m->grossFactors.clear();
        m->grossCauses.clear();
    }

    ASSERT_TRUE(GrossCausesFile::read(gm, text));
    EXPECT_EQ(LoadedCauses::of(gm.movieManager, *kept).size(), 2u);
    for (const Movie* m : {movedOn, late, early}) EXPECT_TRUE(LoadedCauses::of(gm.movieManager, *m).empty()) << m->movieID;
    // Once the simulation is about to add a week, the factors that explain nothing are dropped.
    for (Movie* m : {kept, movedOn, late, early}) LoadedCauses::settle(gm.movieManager, *m);
    EXPECT_EQ(kept->grossFactors.size(), 2u);
    EXPECT_EQ(kept->grossCauses.size(), 2u);
    for (const Movie* m : {movedOn, late, early}) {
        EXPECT_TRUE(m->grossCauses.empty()) << m->movieID;
        EXPECT_TRUE(m->grossFactors.empty()) << m->movieID;
    }
}

TEST_F(GrossCausesFileTest, AnOlderFileWithoutTheAverageFilmLoadsItsGrossesAsUnexplained) {
    Movie* a = addMovie("A1", {10, 11, 12});
    std::string text = GrossCausesFile::text(gm);
    // The weeks as an older file wrote them: without the sums.
    for (const std::string sums : {",60000,4900,7700,6650\n", ",81000,6300,9000,9100\n", ",35000,2800,4400,4000\n"})
        text.replace(text.find(sums), sums.size(), "\n");
    a->grossFactors.clear();
    a->grossCauses.clear();

    ASSERT_TRUE(GrossCausesFile::read(gm, text));
    ASSERT_EQ(gm.movieManager.marketWeeks.size(), 3u);
    EXPECT_FALSE(gm.movieManager.marketWeeks[0].averaged());
    EXPECT_TRUE(LoadedCauses::of(gm.movieManager, *a).empty());
    LoadedCauses::settle(gm.movieManager, *a);
    EXPECT_TRUE(a->grossFactors.empty());
    // Written again, the weeks stay as they were read.
    const std::string written = GrossCausesFile::text(gm);
    EXPECT_EQ(written, text.substr(0, text.find(":MOVIES\n") + 8));
}

TEST_F(GrossCausesFileTest, AWeekKeptBeforeTheSeasonAndRatingWereHasAnAverageFilmWithNeither) {
    Movie* a = addMovie("A1", {10, 11, 12});
    std::string text = GrossCausesFile::text(gm);
    for (const std::string sums : {",7700,6650\n", ",9000,9100\n", ",4400,4000\n"})
        text.replace(text.find(sums), sums.size(), "\n");
    a->grossFactors.clear();
    a->grossCauses.clear();

    ASSERT_TRUE(GrossCausesFile::read(gm, text));
    const MarketWeek& week = gm.movieManager.marketWeeks[0];
    EXPECT_TRUE(week.averaged());
    EXPECT_EQ(week.averageSeason(), 1);
    EXPECT_EQ(week.averageRatingRuntime(), 1);
    EXPECT_EQ(LoadedCauses::of(gm.movieManager, *a).size(), 3u);  // still explained
    EXPECT_EQ(GrossCausesFile::text(gm), text);
}

TEST_F(GrossCausesFileTest, ADamagedFileChangesNothing) {
    Movie* a = addMovie("A1", {10, 11});
    const std::string good = GrossCausesFile::text(gm);
    const auto causes = a->grossCauses;
    const auto weeks = gm.movieManager.marketWeeks;
    const std::string weeksAt = ":WEEKS\n", moviesAt = ":MOVIES\n";
    const std::string weeksPart = good.substr(0, good.find(moviesAt) + moviesAt.size());
    const std::string damaged[] = {
        "",
        good.substr(good.find('\n') + 1),                                           // no header
        ":FACTORS,decay\n" + good.substr(good.find('\n') + 1),                      // another set of factors
        ":CAUSES,floor,marketing,competition,genre,season,decay,stars,reviews,franchise,ratingRuntime,luck\n" +
            good.substr(good.find('\n') + 1),                                       // the causes themselves
        good + "A1;12:1,2,3,4,5,6,7,8,9,10\n",                                  // too many values
        good + "A1;12:1,x\n",                                                       // not a number
        good + "A1;12:1,+2\n",                                                      // a sign where none is written
        good + "A1;12:1;12:2\n",                                                    // a week twice
        good + "A1;12:1;11:2\n",                                                    // weeks backwards
        good + "A1;;10:2\n",                                                        // a week given before the one after release
        good + "A1\n",                                                              // no entries
        good + "A1;2147483647:1;2\n",                                              // a week after the last there is
        good + "A,1;10:1\n",                                                        // an identifier that was never written
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "13,4,,1,2,3\n" + moviesAt,  // a week too short
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "13,x,,1,2,3,4\n" + moviesAt,  // a damaged week
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "12,4,,1,2,3,4\n" + moviesAt,  // a week twice
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "13,4,,1,2,3,4,5\n" + moviesAt,  // half the average film
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "13,4,,1,2,3,4,-5,6\n" + moviesAt,  // a negative sum
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "13,4,,1,2,3,4,5,6,7\n" + moviesAt,  // half the season pair
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "13,4,,1,2,3,4,5,6,-7,8\n" + moviesAt,  // a negative season sum
        weeksPart.substr(0, weeksPart.find(moviesAt)) + "13,4,,1,2,3,4,5,6,7,8,9\n" + moviesAt,  // one too many
        good.substr(0, good.find(weeksAt)) + "stray\n",                              // a line outside the sections
        std::string("\xff\xfe\0garbage", 11),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(GrossCausesFile::read(gm, text));
        EXPECT_EQ(a->grossCauses, causes);
        EXPECT_EQ(gm.movieManager.marketWeeks, weeks);
    }
}

}  // namespace
