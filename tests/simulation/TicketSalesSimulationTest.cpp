/*
 * Runs the weekly ticket sales on hand-built movies and checks the grosses against numbers worked
 * out by hand. A test puts one or two movies into theaters, calls simulateWeek once, and then
 * reads the movie's boxOffice entry, its grossBreakdown entry and the studio's cash, which have to
 * agree with each other. The noise factor is random, so grosses are checked against a range, while
 * the recorded breakdown lets the separate factors be checked exactly. The helpers for
 * distribution, star power and seasonal bonus are also called directly, without running a week.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "core/Helper.h"
#include "simulation/GrossBreakdown.h"
#include "simulation/TicketSalesSimulation.h"
#include "WeeklyFixture.h"

using namespace backlot;
using Genre = MovieGenre::Genre;
using Type = MovieType::Type;

namespace {

class TicketSalesTest : public test::WeeklyFixture {
protected:
    // A player's movie in theaters since `weeksAgo` weeks, with one lead and a director.
    Movie* inTheaters(int weeksAgo = 0, int review = 70) {
        // The script comes with the fixture's defaults: one Lead slot, Short, R, Drama type and
        // Action genre. The director (star power 40) and the lead (50) together give the movie a
        // star power of 90, and both work for no pay and no points, so the studio keeps the whole
        // gross.
        Movie* movie = addScript(*player);
        EXPECT_TRUE(movie->addDirector(gm, addPerson(Person::Type::Director, 60, 40)->personID, 0, 0));
        EXPECT_TRUE(movie->addCast(gm, addPerson(Person::Type::Actor, 60, 50)->personID, 0, 0, Cast::Role::Lead));
        movie->updateStage(MovieStage::Stage::Release);
        // Weeks since release and weeks left must add up to 6. A movie released 3 weeks ago has 3
        // weeks left.
        movie->setReleaseWeek(gm.gameInfo.week - weeksAgo);
        movie->setWeeksLeft(6 - weeksAgo);
        movie->setReview(review);
        return movie;
    }
};

TEST_F(TicketSalesTest, LoneMovieGrossMatchesTheWorkedExample) {
    // Reach 9.375 (the large trailers), Action at 90, opening week, PG-13, Medium, week 3 (no bonus for an
    // Action-genre Drama-type movie), budget 50: gross between about 211.2 and 254.3.
    Movie* movie = inTheaters();
    movie->setRating(MovieRating::Rating::PG13);
    movie->setRuntime(MovieRuntime::Runtime::Medium);
    movie->addMarketingID(11);
    // The rest of the budget comes to 28.5, so a director's pay of 21.5 brings it to exactly 50.
    // The assertion below stops the test if that sum ever changes, because the expected numbers
    // only hold for this budget.
    movie->director->setAmount(50 - 28.5);
    ASSERT_DOUBLE_EQ(movie->getBudget(gm), 50);
    ASSERT_EQ(Helper::getWeek(gm.gameInfo.week), 3);
    const double cashBefore = player->cash;

    TicketSalesSimulation::simulateWeek(gm);

    ASSERT_EQ(movie->boxOffice.size(), 1u);
    const double gross = movie->boxOffice[0].amount;
    // The noise lies between 0.87 and 1.05 and scales only the market part; the floor of 3 is
    // added afterwards. That is 239.34 x 0.87 + 3 = 211.2 at the bottom and 239.34 x 1.05 + 3 =
    // 254.3 at the top.
    EXPECT_GE(gross, 20.7225 * 1.1 * 1.05 * 10 * 0.87 + 3 - 1e-3);
    EXPECT_LT(gross, 20.7225 * 1.1 * 1.05 * 10 * 1.05 + 3);
    EXPECT_NEAR(player->cash - cashBefore, gross, 1e-3);  // no points: the studio keeps everything
    EXPECT_NEAR(gm.gameInfo.boxOffice, gross, 1e-3);

    ASSERT_EQ(movie->grossBreakdown.size(), 1u);
    const GrossBreakdown& b = movie->grossBreakdown[0];
    EXPECT_EQ(b.moviesInTheaters, 1);
    // A reach of 0.375 without marketing, plus 9 from marketing ID 11.
    EXPECT_DOUBLE_EQ(b.reach, 9.375);
    // The total reach has a minimum of 15, which applies here because the lone movie brings only
    // 9.375. Without it, a single small movie would hold the whole market.
    EXPECT_DOUBLE_EQ(b.reachTotal, 15);
    EXPECT_DOUBLE_EQ(b.marketShare, 0.6);  // 9.375 / 15 = 0.625, capped
    EXPECT_DOUBLE_EQ(b.trend, 0.9);
    EXPECT_DOUBLE_EQ(b.decay, 1);
    // Each of these three pools is at its minimum, and a movie without competitors takes all of
    // it, whatever its own popularity, star power or review, as long as they are not zero.
    EXPECT_DOUBLE_EQ(b.franchiseTerm, 13);
    EXPECT_DOUBLE_EQ(b.starTerm, 10);
    EXPECT_DOUBLE_EQ(b.reviewTerm, 6);
    // Share x trend x decay x (reach + the three terms): 0.6 x 0.9 x 1 x (9.375 + 13 + 10 + 6) =
    // 0.54 x 38.375 = 20.7225.
    EXPECT_NEAR(b.base, 20.7225, 1e-9);
    EXPECT_DOUBLE_EQ(b.seasonalMultiplier, 1);
    EXPECT_DOUBLE_EQ(b.ratingFactor, 1.1);
    EXPECT_DOUBLE_EQ(b.runtimeFactor, 1.05);
    EXPECT_DOUBLE_EQ(b.floor, 3);
    // The breakdown records the noise that was drawn, so the random part can be multiplied back in
    // and the product compared exactly.
    EXPECT_NEAR(b.marketGross, b.base * 1.1 * 1.05 * b.noise * 10, 1e-9);
    EXPECT_DOUBLE_EQ(b.gross, gross);
}

TEST_F(TicketSalesTest, DecayGrowsWithTheWeeksSinceRelease) {
    struct Case {
        int weeksAgo;
        double low, high;
    };
    // The ranges fit a weekly factor between 0.45 and 0.65, raised to the number of weeks since
    // release: after three weeks 0.45^3 = 0.0911 and 0.65^3 = 0.2746. In the opening week nothing
    // has decayed yet, so the value is exactly 1.
    for (const Case c : {Case{0, 1, 1}, Case{1, 0.45, 0.65}, Case{3, 0.091, 0.275}}) {
        SCOPED_TRACE(c.weeksAgo);
        Movie* movie = inTheaters(c.weeksAgo);
        TicketSalesSimulation::simulateWeek(gm);
        const double decay = movie->grossBreakdown.back().decay;
        EXPECT_GE(decay, c.low);
        EXPECT_LE(decay, c.high);
        // Take the movie out of theaters before the next turn, so that each case is simulated
        // alone. It must also leave the active list, which holds no Done movies.
        movie->updateStage(MovieStage::Stage::Done);
        gm.movieManager.removeActiveMovie(*movie);
    }
}

TEST_F(TicketSalesTest, CompetitorsShareTheMarketAndThePools) {
    Movie* big = inTheaters(0, 90);
    for (int id : {11, 6, 14}) big->addMarketingID(id);  // reach 0.375 + 9 + 8.5 + 7.25
    Movie* small = inTheaters(0, 30);
    TicketSalesSimulation::simulateWeek(gm);
    const GrossBreakdown& b = big->grossBreakdown[0];
    const GrossBreakdown& s = small->grossBreakdown[0];
    EXPECT_EQ(b.moviesInTheaters, 2);
    // 25.125 + 0.375 is above the minimum of 15, so the real sum is used.
    EXPECT_DOUBLE_EQ(b.reachTotal, 25.5);  // both in their opening week: decay 1
    // 25.125 / 25.5 is about 0.985 and is capped. What the cap cuts off is not handed to the small
    // movie, whose share stays at 0.375 / 25.5.
    EXPECT_DOUBLE_EQ(b.marketShare, 0.6);
    EXPECT_DOUBLE_EQ(s.marketShare, 0.375 / 25.5);
    // Pools for two movies: franchise 13, star 10, review 6 (the minimums), split by each one's part.
    EXPECT_DOUBLE_EQ(b.franchiseTerm + s.franchiseTerm, 13);
    // The pool of 6 is split by review: 90 of 120 gives 4.5, and 30 of 120 gives 1.5.
    EXPECT_DOUBLE_EQ(b.reviewTerm, 6 * 90.0 / 120);
    EXPECT_DOUBLE_EQ(s.reviewTerm, 6 * 30.0 / 120);
    EXPECT_GT(big->boxOffice[0].amount, small->boxOffice[0].amount);
}

TEST_F(TicketSalesTest, ZeroTotalsDropTheirTermInsteadOfDividingByZero) {
    // No franchise popularity, no star power and no review among the movies in theaters.
    Movie* movie = addScript(*player);
    movie->updateStage(MovieStage::Stage::Release);
    movie->setReleaseWeek(gm.gameInfo.week);
    movie->setWeeksLeft(6);
    // Nobody is hired and no review is set, so popularity is the only one of the three totals that
    // has to be cleared by hand.
    gm.franchiseManager.getFranchise(movie->franchiseID)->setPopularity(0);
    TicketSalesSimulation::simulateWeek(gm);
    const GrossBreakdown& b = movie->grossBreakdown[0];
    EXPECT_EQ(b.franchiseTerm, 0);
    EXPECT_EQ(b.starTerm, 0);
    EXPECT_EQ(b.reviewTerm, 0);
    EXPECT_TRUE(std::isfinite(movie->boxOffice[0].amount));
    // Reach 0.375 alone: 0.375 / 15 x 0.9 x 0.375 x R 0.9 x Short 0.95 x noise x 10, plus the 0.3 floor.
    EXPECT_GT(movie->boxOffice[0].amount, 0.3);
    // Before noise the market part is about 0.072, so with noise the gross lies between roughly
    // 0.363 and 0.376.
    EXPECT_LT(movie->boxOffice[0].amount, 0.4);
    // A NaN share would stay in the studio's cash through every later addition, so the cash is
    // checked as well as the gross.
    EXPECT_TRUE(std::isfinite(player->cash));
}

TEST_F(TicketSalesTest, OnlyMoviesInTheatersEarn) {
    Movie* marketing = addScript(*player);
    marketing->updateStage(MovieStage::Stage::Marketing);
    TicketSalesSimulation::simulateWeek(gm);
    EXPECT_TRUE(marketing->boxOffice.empty());
    EXPECT_EQ(player->cash, 1000);
}

TEST_F(TicketSalesTest, StudioKeepsWhatThePointsLeave) {
    Movie* movie = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting});
    // The arguments are person ID, pay and points. No person with these IDs is added, so the split
    // has to come from the contracts alone.
    movie->writer.emplace("W", 0, 10);
    movie->director.emplace("D", 0, 5);
    movie->cast[0].setContract("A", 0, 10);  // 25 points, the open slot counts nothing
    EXPECT_DOUBLE_EQ(TicketSalesSimulation::distribute(gm, 100, *movie), 75);
    EXPECT_DOUBLE_EQ(player->cash, 1075);
    EXPECT_DOUBLE_EQ(gm.gameInfo.boxOffice, 75);

    Studio* rival = addStudio("RIVAL1", 0);
    Movie* theirs = addScript(*rival);
    TicketSalesSimulation::distribute(gm, 40, *theirs);
    EXPECT_DOUBLE_EQ(rival->cash, 40);
    EXPECT_DOUBLE_EQ(gm.gameInfo.boxOffice, 75);  // the recap counts only the player's share

    theirs->setStudioID("GONE00");
    // A movie whose studio cannot be found pays nobody, and the share returned is 0.
    EXPECT_EQ(TicketSalesSimulation::distribute(gm, 40, *theirs), 0);

    // In a real week the movie records the whole gross and the studio banks 75 % of it.
    movie->updateStage(MovieStage::Stage::Release);
    movie->setReleaseWeek(gm.gameInfo.week);
    movie->setWeeksLeft(6);
    // Read again here, because the direct distribute call above has already raised the cash to
    // 1075.
    const double cashBefore = player->cash;
    TicketSalesSimulation::simulateWeek(gm);
    ASSERT_EQ(movie->boxOffice.size(), 1u);
    EXPECT_DOUBLE_EQ(movie->totalBoxOffice(), movie->grossBreakdown[0].gross);
    EXPECT_NEAR(player->cash - cashBefore, 0.75 * movie->totalBoxOffice(), 1e-3);
    EXPECT_NEAR(player->cash - cashBefore, movie->grossBreakdown[0].studioShare, 1e-9);
}

TEST_F(TicketSalesTest, StarPowerSumsTheThreeBrightestWithoutTheWriter) {
    Movie* movie = addScript(*player, {Cast::Role::Lead, Cast::Role::Lead, Cast::Role::Supporting});
    EXPECT_EQ(TicketSalesSimulation::getStarPower(gm, *movie), 0);
    ASSERT_TRUE(movie->addWriter(gm, addPerson(Person::Type::Writer, 50, 99)->personID, 0, 0));
    ASSERT_TRUE(movie->addCast(gm, addPerson(Person::Type::Actor, 50, 70)->personID, 0, 0, Cast::Role::Lead));
    // The writer's 99 must not count, so the lead's 70 is the whole sum.
    EXPECT_EQ(TicketSalesSimulation::getStarPower(gm, *movie), 70);
    ASSERT_TRUE(movie->addDirector(gm, addPerson(Person::Type::Director, 50, 90)->personID, 0, 0));
    ASSERT_TRUE(movie->addCast(gm, addPerson(Person::Type::Actor, 50, 60)->personID, 0, 0, Cast::Role::Lead));
    ASSERT_TRUE(
        movie->addCast(gm, addPerson(Person::Type::Actor, 50, 80)->personID, 0, 0, Cast::Role::Supporting));
    // 90 + 80 + 70; the actor with 60 is fourth and drops out. Counting the writer would give 99 +
    // 90 + 80 = 269.
    EXPECT_EQ(TicketSalesSimulation::getStarPower(gm, *movie), 240);
}

TEST_F(TicketSalesTest, SeasonalMultiplierTakesTheLargestBonusOnly) {
    // The name is compared as well as the factor, because several bonuses share the same factor
    // (1.18, 1.3), and the factor alone would not show which one was chosen.
    struct Case {
        Genre genre;
        Type type;
        int week;
        double factor;
        std::string_view name;
    };
    const Case cases[] = {
        {Genre::Comedy, Type::Drama, 7, 1.18, "Winter"},             // winter comedy beats presidents' day, no product
        {Genre::Crime, Type::Comedy, 3, 1.18, "Winter"},             // the type counts like the genre
        {Genre::Crime, Type::Drama, 7, 1.1, "President's Day"},
        {Genre::Horror, Type::Drama, 39, 1.3, "Halloween"},          // halloween over the fall drama bonus
        {Genre::Crime, Type::Drama, 38, 1, ""},                      // the horror bonus needs the genre
        {Genre::Romance, Type::Romance, 10, 1.3, "Spring"},          // once, not twice
        {Genre::Action, Type::Action, 25, 1.3, "Independence Day"},  // independence day over summer action
        {Genre::Action, Type::Drama, 21, 1.18, "Summer"},
        {Genre::Crime, Type::Drama, 20, 1.3, "Memorial Day"},
        {Genre::Crime, Type::Action, 31, 1, ""},
        {Genre::Crime, Type::Drama, 44, 1.18, "Fall"},               // ties thanksgiving, which must beat it
        {Genre::Western, Type::Romance, 48, 1.3, "Christmas"},
        {Genre::Western, Type::Romance, 14, 1.1, "Easter"},
        {Genre::Western, Type::Romance, 33, 1.1, "Labor Day"},
        {Genre::Western, Type::Romance, 5, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        // A bare movie is enough, since the bonus depends only on genre, type and week of the
        // year.
        Movie movie;
        movie.setGenre(c.genre);
        movie.setType(c.type);
        EXPECT_DOUBLE_EQ(TicketSalesSimulation::getMultiplier(movie, c.week), c.factor);
        EXPECT_EQ(TicketSalesSimulation::getBonus(movie, c.week).name, c.name);
    }
}

}  // namespace
