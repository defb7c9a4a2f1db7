#include "simulation/Verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WeeklyFixture.h"
#include "movies/ProfitAndLoss.h"
#include "simulation/TicketSalesSimulation.h"
#include "studios/Franchise.h"

using namespace backlot;
using Cause = GrossCauses::Cause;

namespace {

class VerdictTest : public test::WeeklyFixture {
protected:
    // A finished Action movie of the player's released in week 40, its director paid `budget` and `points`
    // of its grosses.
    Movie* released(double budget, double points = 0) {
        Movie* movie = addScript(*player);
        EXPECT_TRUE(movie->addDirector(gm, addPerson(Person::Type::Director, 60)->personID, budget, points));
        movie->updateStage(MovieStage::Stage::Done);
        movie->setReleaseWeek(40);
        movie->setReview(92);
        return movie;
    }
    // One week of grosses from its baseline and causes, in thousandths.
    static void earn(Movie& movie, std::int64_t baseline, std::initializer_list<std::pair<Cause, std::int64_t>> amounts) {
        GrossCauses causes;
        causes.week = movie.releaseWeek + static_cast<int>(movie.boxOffice.size());
        causes.baseline = baseline;
        for (const auto& [cause, amount] : amounts) causes.amounts[cause] = amount;
        movie.addBoxOffice(GrossCauses::money(causes.total()));
        movie.grossCauses.push_back(causes);
    }
    // Weeks 30 to 40 played, with these many films in theaters; the last is the opening week.
    void played(const std::vector<std::int32_t>& counts, const std::string& leader = "someone else") {
        std::int32_t week = 41 - static_cast<std::int32_t>(counts.size());
        for (std::int32_t count : counts) gm.movieManager.marketWeeks.push_back({week++, count, leader});
    }
    static std::vector<std::string> keys(const Verdict& v) {
        std::vector<std::string> out;
        for (const Verdict::Named& n : v.named) out.emplace_back(n.cause);
        return out;
    }
};

TEST_F(VerdictTest, ProfitAndLossCountsWhatTheStudioPaidAndNotWhatASellerDid) {
    Movie* movie = released(20, 10);
    movie->addMarketingID(0);
    earn(*movie, 10000, {{Cause::Floor, 2000}, {Cause::Marketing, 18000}});
    earn(*movie, 0, {{Cause::Floor, 2000}, {Cause::Marketing, -2000}});
    ProfitAndLoss pl = ProfitAndLoss::of(gm, *movie);
    EXPECT_DOUBLE_EQ(pl.budget, 20);
    EXPECT_DOUBLE_EQ(pl.marketing, gm.marketingManager.getCost(0));
    EXPECT_DOUBLE_EQ(pl.price, 0);
    EXPECT_NEAR(pl.studioShare, 0.9 * 30, 1e-9);
    EXPECT_NEAR(pl.net, 27 - 20 - pl.marketing, 1e-9);

    // Bought from a studio that had paid the director and the campaign: the price is the cost.
    Studio* seller = addStudio("SELLER", 100);
    movie->setStudioID(seller->studioID);
    seller->addMovie(movie->movieID, false);
    const double cash = player->cash;
    gm.movieManager.buyMovie(*movie, *player, 12.5);
    EXPECT_DOUBLE_EQ(cash - player->cash, 12.5);
    pl = ProfitAndLoss::of(gm, *movie);
    EXPECT_DOUBLE_EQ(pl.price, 12.5);
    EXPECT_DOUBLE_EQ(pl.budget, 0);
    EXPECT_DOUBLE_EQ(pl.marketing, 0);
    EXPECT_NEAR(pl.net, 27 - 12.5, 1e-9);
    // A price the save never kept is said to be missing.
    movie->purchase = Purchase{false, 0, 0, 0};
    EXPECT_FALSE(ProfitAndLoss::of(gm, *movie).priceKnown);
}

TEST_F(VerdictTest, TheNetIsTheCashTheFilmMovedWithSharesAsPaidAndPayKeptOnFiring) {
    const double cash = player->cash;
    Movie* movie = addScript(*player);
    Person* writer = addPerson(Person::Type::Writer, 60);
    ASSERT_TRUE(movie->addWriter(gm, writer->personID, 4, 0));
    ASSERT_TRUE(movie->removeWriter(gm, writer->personID));  // 10 % of the 4 is not refunded
    ASSERT_TRUE(movie->addWriter(gm, addPerson(Person::Type::Writer, 60)->personID, 3, 10));
    movie->updateStage(MovieStage::Stage::Done);
    movie->setReleaseWeek(40);
    // Grosses whose shares the rounded record does not hold.
    for (const double gross : {10.0004, 7.0004, 0.3334}) {
        TicketSalesSimulation::distribute(gm, gross, *movie);
        movie->addBoxOffice(gross);
    }
    ProfitAndLoss pl = ProfitAndLoss::of(gm, *movie);
    EXPECT_NEAR(pl.forfeited, 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(pl.budget, 3);
    EXPECT_TRUE(pl.exact);
    EXPECT_DOUBLE_EQ(pl.studioShare, movie->account.sharePaid);
    EXPECT_NEAR(pl.net, player->cash - cash, 1e-9);
    EXPECT_GT(std::fabs(0.9 * movie->totalBoxOffice() - pl.studioShare), 0.0005);  // the record alone is off

    // A week paid before the account was kept is worked out from its recorded gross, and said so.
    movie->account.weeksPaid = 2;
    movie->account.sharePaid -= 0.9 * 10.0004;
    pl = ProfitAndLoss::of(gm, *movie);
    EXPECT_FALSE(pl.exact);
    EXPECT_NEAR(pl.studioShare, 0.9 * (10.0 + 7.0004 + 0.3334), 1e-9);
    movie->account = {false, 3, movie->account.sharePaid + 0.9 * 10.0004, 0};
    EXPECT_FALSE(ProfitAndLoss::of(gm, *movie).exact);
}

TEST_F(VerdictTest, ALossOpensWithWhatHurtAndACostTheGrossNeverCovered) {
    played({20, 21, 22, 20, 21, 22, 23, 24, 30});
    Movie* movie = released(40);
    earn(*movie, 9000, {{Cause::Floor, 3000}, {Cause::Marketing, 2000}, {Cause::Competition, -4000},
                        {Cause::Genre, -2000}, {Cause::Reviews, 1000}, {Cause::Luck, -100}, {Cause::Decay, -5000}});
    // Gross 3.9 against a cost of 40; luck (0.1 of 3.9) is too small to tell.
    const Verdict v = Verdict::of(gm, *movie);
    EXPECT_EQ(v.text,
              "Cost $40.00 M; its audience fell off fast after the opening (-$5.000 M); opened in a crowded week "
              "(30 films) (-$4.000 M); the marketing reached a wide audience (+$2.000 M). Lost $36.10 M.");
    EXPECT_EQ(keys(v), (std::vector<std::string>{"cost", "decay", "competition", "marketing"}));
    EXPECT_LT(v.named[0].amount, 0);
    EXPECT_DOUBLE_EQ(v.baseline, 9);
    EXPECT_DOUBLE_EQ(v.explainedShare, 1);

    // Grossing more than it cost, it lost only to the talent's points: those are what hurt.
    Movie* shared = released(10, 50);
    earn(*shared, 12000, {{Cause::Floor, 3000}, {Cause::Reviews, 2000}});
    const Verdict s = Verdict::of(gm, *shared);
    EXPECT_EQ(keys(s), (std::vector<std::string>{"points", "reviews"}));
    EXPECT_DOUBLE_EQ(s.named[0].amount, -8.5);
}

TEST_F(VerdictTest, AProfitOpensWithWhatHelped) {
    Movie* movie = released(1);
    played({8, 3}, movie->movieID);
    earn(*movie, 2000, {{Cause::Floor, 300}, {Cause::Competition, 6000}, {Cause::Stars, 4000}, {Cause::Season, 2000},
                        {Cause::RatingRuntime, -1500}, {Cause::Decay, 200}});
    EXPECT_EQ(Verdict::of(gm, *movie).text,
              "Led the box office in its opening week (+$6.000 M); the stars drew a crowd (+$4.000 M); its rating and "
              "runtime narrowed the audience (-$1.500 M). Made $12.00 M.");
    // Everything against it but the floor, which is then named for what it is.
    Movie* cheap = released(0.1);
    earn(*cheap, 500, {{Cause::Floor, 3000}, {Cause::Reviews, -400}});
    const Verdict v = Verdict::of(gm, *cheap);
    EXPECT_EQ(keys(v), (std::vector<std::string>{"floor", "reviews"}));
    EXPECT_NE(v.text.find("the minimum a film in theaters earns each week"), std::string::npos) << v.text;
}

TEST_F(VerdictTest, QuietAndCrowdedAreJudgedAgainstTheWeeksPlayed) {
    // The same film count is crowded among quiet weeks and quiet among busy ones.
    struct Case {
        std::vector<std::int32_t> counts;
        bool helped;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{5, 6, 5, 6, 7, 5, 14}, false, "opened in a crowded week (14 films)"},
        {{20, 22, 25, 21, 24, 23, 14}, true, "opened in a quiet week (14 films)"},
        {{14, 14, 14, 14}, true, "faced lighter competition than usual"},
        {{14, 14, 14, 14}, false, "faced heavier competition than usual"},
    };
    for (const Case& c : cases) {
        gm.movieManager.marketWeeks.clear();
        played(c.counts, "");
        Movie* movie = released(100);
        earn(*movie, 5000, {{Cause::Floor, 3000}, {Cause::Competition, c.helped ? 2000 : -2000}});
        const std::string text = Verdict::of(gm, *movie).text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
}

TEST_F(VerdictTest, AFranchisesFirstFilmHadNoFansWhereASequelsFranchiseDrewFewerThanMost) {
    Movie* first = released(40);  // released in week 40, the first of its franchise
    earn(*first, 5000, {{Cause::Floor, 3000}, {Cause::Franchise, -2000}});
    EXPECT_TRUE(gm.movieManager.opensFranchise(*first));
    EXPECT_NE(Verdict::of(gm, *first).text.find("its franchise was new and had no fans yet (-$2.000 M)"),
              std::string::npos)
        << Verdict::of(gm, *first).text;

    Movie* sequel = released(40);
    Franchise* series = gm.franchiseManager.getFranchise(first->franchiseID);
    sequel->franchiseID = series->franchiseID;
    series->addMovie(sequel->movieID);
    sequel->setReleaseWeek(60);
    earn(*sequel, 5000, {{Cause::Floor, 3000}, {Cause::Franchise, -2000}});
    EXPECT_FALSE(gm.movieManager.opensFranchise(*sequel));
    EXPECT_TRUE(gm.movieManager.opensFranchise(*first));  // a later film does not change who opened it
    EXPECT_NE(Verdict::of(gm, *sequel).text.find("its franchise drew fewer fans than most (-$2.000 M)"),
              std::string::npos)
        << Verdict::of(gm, *sequel).text;
}

TEST_F(VerdictTest, AFilmStillInTheatersOrPartlyExplainedSaysSo) {
    Movie* movie = released(30);
    movie->updateStage(MovieStage::Stage::Release);
    movie->setWeeksLeft(5);
    movie->addBoxOffice(200);  // earned before the save kept causes
    earn(*movie, 6000, {{Cause::Floor, 3000}, {Cause::Reviews, 2000}});
    earn(*movie, 3000, {{Cause::Floor, 3000}, {Cause::Reviews, 100}});
    const Verdict playing = Verdict::of(gm, *movie);
    EXPECT_NEAR(playing.explainedShare, 17.1 / 217.1, 1e-12);
    EXPECT_EQ(playing.text,
              "The reviews (92) kept it going (+$2.100 M). Explained for its last 2 weeks, $17.10 M of $217.1 M. "
              "Up $187.1 M so far, 5 weeks to go.");
    movie->updateStage(MovieStage::Stage::Done);
    movie->setWeeksLeft(0);
    EXPECT_NE(Verdict::of(gm, *movie).text.find("Made $187.1 M."), std::string::npos);
}

TEST_F(VerdictTest, UnreleasedAndUnexplainedMoviesSaySo) {
    Movie* script = addScript(*player);
    EXPECT_EQ(Verdict::of(gm, *script).text, "Not in theaters yet.");
    Movie* old = released(2);
    old->addBoxOffice(2);  // earned before the save kept causes
    EXPECT_EQ(Verdict::of(gm, *old).text, "Released before this save kept the reasons of its grosses. Broke even.");
    Movie* lost = released(5);
    lost->addBoxOffice(2);
    const Verdict v = Verdict::of(gm, *lost);
    EXPECT_EQ(v.text, "Released before this save kept the reasons of its grosses. Cost $5.000 M. Lost $3.000 M.");
    EXPECT_DOUBLE_EQ(v.explainedShare, 0);
}

}  // namespace
