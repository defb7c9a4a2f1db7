/*
 * Checks the sentence that sums up how a movie did, and the profit and loss behind it. The tests
 * build a released movie, add weeks of grosses made up of causes, and compare the complete text.
 * The movie's costs and share decide between profit and loss, which in turn decides whether helps
 * or hurts are told first. The market record of the release week supplies the number of films and
 * the leader.
 */
#include "simulation/Verdict.h"

#include <gtest/gtest.h>

#include "WeeklyFixture.h"
#include "movies/ProfitAndLoss.h"

using namespace backlot;
using Cause = GrossCauses::Cause;

namespace {

class VerdictTest : public test::WeeklyFixture {
protected:
    // A released Action movie of the player's with a director paid `budget` and `points` of its grosses.
    Movie* released(double budget, double points = 0) {
        Movie* movie = addScript(*player);
        EXPECT_TRUE(movie->addDirector(gm, addPerson(Person::Type::Director, 60)->personID, budget, points));
        movie->updateStage(MovieStage::Stage::Done);
        // The market records added by the tests use the same week 40, which is how the verdict
        // finds the opening week.
        movie->setReleaseWeek(40);
        movie->setReview(92);
        return movie;
    }
    // One week of grosses from its causes, in thousandths.
    static void earn(Movie& movie, std::initializer_list<std::pair<Cause, std::int64_t>> amounts) {
        GrossCauses causes;
        // Taken before the gross is added, so the first call gives the release week itself and
        // each further call the week after.
        causes.week = movie.releaseWeek + static_cast<int>(movie.boxOffice.size());
        for (const auto& [cause, amount] : amounts) causes.amounts[cause] = amount;
        // Causes are in thousandths of the money unit: 2000 + 18000 becomes a gross of 20. Both
        // lists must grow together, one entry per week.
        movie.addBoxOffice(GrossCauses::money(causes.total()));
        movie.grossCauses.push_back(causes);
    }
};

TEST_F(VerdictTest, ProfitAndLossSplitsTheCostsAndKeepsTheStudiosShare) {
    Movie* movie = released(20, 10);
    movie->addMarketingID(0);
    earn(*movie, {{Cause::Floor, 2000}, {Cause::Marketing, 18000}});
    earn(*movie, {{Cause::Floor, 2000}, {Cause::Marketing, 8000}});
    const ProfitAndLoss pl = ProfitAndLoss::of(gm, *movie);
    EXPECT_DOUBLE_EQ(pl.budget, 20);
    EXPECT_DOUBLE_EQ(pl.marketing, gm.marketingManager.getCost(0));
    // The two weeks gross 20 + 10 = 30, and the director's 10 points leave the studio 27.
    EXPECT_NEAR(pl.studioShare, 0.9 * 30, 1e-9);
    EXPECT_NEAR(pl.net, 27 - 20 - pl.marketing, 1e-9);
}

TEST_F(VerdictTest, ALossIsToldByItsLargestHurtsThenItsLargestHelp) {
    gm.movieManager.marketWeeks.push_back({40, 11, "someone else"});
    Movie* movie = released(40);
    // The two largest hurts apart from decay are competition and genre, and the largest help is
    // reviews, ahead of marketing with 9000.
    earn(*movie, {{Cause::Floor, 3000}, {Cause::Marketing, 9000}, {Cause::Competition, -4000}, {Cause::Genre, -2000},
                  {Cause::Reviews, 12000}, {Cause::Luck, -100}, {Cause::Decay, -5000}});
    // Net 12.9 - 40; luck (0.1 of 12.9) is too small to tell, and the decay is never told.
    EXPECT_EQ(Verdict::of(gm, *movie),
              "Opened in a crowded week (11 films); action was out of favour; the reviews (92) kept it going. "
              "Lost $27.10 M.");
}

TEST_F(VerdictTest, AProfitIsToldByItsLargestHelpsThenItsLargestHurt) {
    Movie* movie = released(1);
    // The third value names the leader of that week. Here it is the movie itself, which turns the
    // competition cause into having led the box office.
    gm.movieManager.marketWeeks.push_back({40, 3, movie->movieID});
    // The sum is 10.8, less the budget of 1. Season is only the third largest help, so it is left
    // out.
    earn(*movie, {{Cause::Floor, 300}, {Cause::Competition, 6000}, {Cause::Stars, 4000}, {Cause::Season, 2000},
                  {Cause::RatingRuntime, -1500}});
    EXPECT_EQ(Verdict::of(gm, *movie),
              "Led the box office in its opening week; the stars drew a crowd; its rating and runtime narrowed the "
              "audience. Made $9.800 M.");
}

TEST_F(VerdictTest, UnreleasedAndUnexplainedMoviesSaySo) {
    Movie* script = addScript(*player);
    EXPECT_EQ(Verdict::of(gm, *script), "Not in theaters yet.");
    Movie* old = released(2);
    // A gross without matching causes; 2 earned against a cost of 2 gives a net of zero.
    old->addBoxOffice(2);  // earned before the save kept causes
    EXPECT_EQ(Verdict::of(gm, *old), "Released before this save kept the reasons of its grosses. Broke even.");
    // Nothing notable: only the result.
    Movie* quiet = released(0.5);
    // The floor is not told as a reason, and 0.3 - 0.5 is a loss of 0.2, printed in thousands.
    earn(*quiet, {{Cause::Floor, 300}});
    EXPECT_EQ(Verdict::of(gm, *quiet), "Lost $200.0 K.");
}

}  // namespace
