#include "simulation/GrossAttribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Helper.h"

using namespace backlot;
using Cause = GrossCauses::Cause;

namespace {

// One film's week against the average film of that week; every field starts at the average film's value,
// so the film as it is made is exactly average.
struct Film {
    int weeksOut = 2;
    double reach = 9, franchise = 4, stars = 6, reviews = 3;
    double trend = 0.7;
    double crowding = 10;  // the market an average film in its place would face, in average films' reach
    double decay = std::pow(GrossAttribution::neutralDecay(), 2);
    double season = 1, rating = 1, runtime = 1;
    double noise = GrossAttribution::neutralLuck();
    double floor = 2.5;
    double averageSeason = 1, averageRatingRuntime = 1;  // the average film's
    bool opensFranchise = false;

    // The average film's values and a typical week.
    static constexpr double AVERAGE_REACH = 9, TYPICAL_CROWDING = 10;

    // The breakdown, its market gross and gross by the box-office formula.
    GrossBreakdown breakdown() const {
        GrossBreakdown b;
        b.week = 60;
        b.weeksOut = weeksOut;
        b.reach = reach;
        // The other films hold the rest of the week's reach; the film's own counts at its usual fall-off.
        const double usual = std::pow(GrossAttribution::neutralDecay(), weeksOut);
        b.reachTotal = (crowding - usual) * AVERAGE_REACH + usual * reach;
        b.marketShare = std::min(reach / b.reachTotal, 0.6);
        b.trend = trend;
        b.decay = decay;
        b.franchiseTerm = franchise;
        b.starTerm = stars;
        b.reviewTerm = reviews;
        b.seasonalMultiplier = season;
        b.ratingFactor = rating;
        b.runtimeFactor = runtime;
        b.noise = noise;
        b.base = b.marketShare * trend * decay * (reach + franchise + stars + reviews);
        b.marketGross = season * b.base * rating * runtime * noise * 10;
        b.floor = floor;
        b.gross = Helper::round3(b.marketGross + b.floor);
        b.averageReach = AVERAGE_REACH;
        b.averageTrend = 0.7;
        b.averageFranchiseTerm = 4;
        b.averageStarTerm = 6;
        b.averageReviewTerm = 3;
        b.typicalCrowding = TYPICAL_CROWDING;
        b.averageSeason = averageSeason;
        b.averageRatingRuntime = averageRatingRuntime;
        b.opensFranchise = opensFranchise;
        return b;
    }
};

std::int64_t thousandths(double money) { return std::llround(money * 1000); }

Film with(const std::function<void(Film&)>& change) {
    Film film;
    change(film);
    return film;
}

TEST(GrossAttributionTest, TheBaselineAndTheCausesAddUpToTheRecordedGrossExactly) {
    const std::vector<Film> films = {
        Film{},
        with([](Film& f) { f.reach = 200, f.crowding = 3, f.trend = 1, f.season = 1.3, f.noise = 1.05; }),  // share cap
        with([](Film& f) { f.reach = 0.01, f.crowding = 40, f.trend = 0.23, f.decay = 0.0123, f.noise = 0.87; }),
        with([](Film& f) { f.trend = 0; }),                                    // a genre at 0 wipes the market out
        with([](Film& f) { f.reach = f.franchise = f.stars = f.reviews = 0; }),  // nothing to draw an audience
        with([](Film& f) { f.decay = 0; }),
        with([](Film& f) { f.weeksOut = 0, f.decay = 1, f.reviews = 55, f.stars = 62.5; }),
    };
    for (const Film& film : films) {
        const GrossBreakdown b = film.breakdown();
        SCOPED_TRACE(std::to_string(b.gross));
        const GrossCauses causes = GrossAttribution::explain(b);
        EXPECT_EQ(causes.week, 60);
        EXPECT_EQ(causes.total(), thousandths(b.gross));
        EXPECT_GT(causes.baseline, 0);
        // Rounding never moves a cause by more than a few units.
        EXPECT_NEAR(causes.amounts[Cause::Floor], thousandths(b.floor), GrossCauses::COUNT);
    }
}

TEST(GrossAttributionTest, AnAverageFilmHasOnlyTheBaselineAndTheFloor) {
    const GrossBreakdown b = Film{}.breakdown();
    const GrossCauses causes = GrossAttribution::explain(b);
    EXPECT_EQ(causes.baseline, thousandths(b.marketGross));
    for (std::size_t k = 0; k < GrossCauses::COUNT; ++k)
        if (k != Cause::Floor) {
            EXPECT_EQ(causes.amounts[k], 0) << GrossCauses::KEYS[k];
        }
}

TEST(GrossAttributionTest, EachFactorHelpsAboveTheAverageFilmAndHurtsBelowIt) {
    // One factor moved from the average film's value: its cause alone moves, up for better, down for
    // worse, and the baseline stays the average film's.
    struct Case {
        Cause cause;
        std::function<void(Film&)> better, worse;
    };
    const std::vector<Case> cases = {
        {Cause::Reviews, [](Film& f) { f.reviews = 5; }, [](Film& f) { f.reviews = 1; }},
        {Cause::Stars, [](Film& f) { f.stars = 9; }, [](Film& f) { f.stars = 2; }},
        {Cause::Franchise, [](Film& f) { f.franchise = 12; }, [](Film& f) { f.franchise = 0; }},
        {Cause::Genre, [](Film& f) { f.trend = 0.9; }, [](Film& f) { f.trend = 0.4; }},
        {Cause::Decay, [](Film& f) { f.decay = 0.4; }, [](Film& f) { f.decay = 0.2; }},
        {Cause::Competition, [](Film& f) { f.crowding = 6; }, [](Film& f) { f.crowding = 16; }},
        {Cause::Season, [](Film& f) { f.season = 1.18; }, nullptr},
        {Cause::RatingRuntime, [](Film& f) { f.rating = 1.1; }, [](Film& f) { f.runtime = 0.9; }},
        {Cause::Luck, [](Film& f) { f.noise = 1.04; }, [](Film& f) { f.noise = 0.88; }},
    };
    const std::int64_t baseline = GrossAttribution::explain(Film{}.breakdown()).baseline;
    for (const Case& c : cases) {
        for (const auto& [change, sign] : {std::pair{c.better, 1}, std::pair{c.worse, -1}}) {
            if (!change) continue;
            SCOPED_TRACE(std::string(GrossCauses::KEYS[c.cause]) + (sign > 0 ? " better" : " worse"));
            const GrossCauses causes = GrossAttribution::explain(with(change).breakdown());
            EXPECT_EQ(causes.baseline, baseline);
            EXPECT_EQ(causes.amounts[c.cause] > 0 ? 1 : -1, sign);
            for (std::size_t k = 0; k < GrossCauses::CLASSIC_COUNT; ++k)
                if (k != c.cause && k != Cause::Floor) {
                    EXPECT_NEAR(causes.amounts[k], 0, 1) << GrossCauses::KEYS[k];
                }
        }
    }
}

TEST(GrossAttributionTest, SeasonRatingAndRuntimeAreMeasuredAgainstTheWeeksAverageFilm) {
    // In a holiday week every film has the lift: a film with the average film's has no season cause, one
    // without it a negative one; likewise a rating and runtime that the week's films mostly lack.
    struct Case {
        const char* name;
        std::function<void(Film&)> change;
        Cause cause;
        int sign;
    };
    const std::vector<Case> cases = {
        {"holiday, lifted like all", [](Film& f) { f.averageSeason = f.season = 1.2; }, Cause::Season, 0},
        {"holiday, not lifted", [](Film& f) { f.averageSeason = 1.2; }, Cause::Season, -1},
        {"lifted more than most", [](Film& f) { f.averageSeason = 1.1, f.season = 1.25; }, Cause::Season, 1},
        {"wider than most", [](Film& f) { f.averageRatingRuntime = 0.95; }, Cause::RatingRuntime, 1},
        {"as wide as most", [](Film& f) { f.averageRatingRuntime = 0.9, f.rating = 0.9; }, Cause::RatingRuntime, 0},
        {"narrower than most", [](Film& f) { f.averageRatingRuntime = 1.05, f.runtime = 0.9; }, Cause::RatingRuntime, -1},
    };
    const std::int64_t baseline = GrossAttribution::explain(Film{}.breakdown()).baseline;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Film film = with(c.change);
        const GrossBreakdown b = film.breakdown();
        const GrossCauses causes = GrossAttribution::explain(b);
        EXPECT_EQ(causes.total(), thousandths(b.gross));
        // The average film of that week grossed its factors' worth more or less.
        EXPECT_NEAR(static_cast<double>(causes.baseline),
                    static_cast<double>(baseline) * film.averageSeason * film.averageRatingRuntime, 2);
        if (c.sign == 0) EXPECT_NEAR(causes.amounts[c.cause], 0, 1);
        else EXPECT_EQ(causes.amounts[c.cause] > 0 ? 1 : -1, c.sign);
    }
}

TEST(GrossAttributionTest, AFranchisesFirstFilmFindsNoFansWaiting) {
    // What its franchise draws above the average film's is what its own reviews won it; below, it is
    // the franchise's lack of fans, as for any film.
    for (const double franchise : {12.0, 0.0}) {
        SCOPED_TRACE(franchise);
        const GrossCauses sequel = GrossAttribution::explain(with([&](Film& f) { f.franchise = franchise; }).breakdown());
        const GrossBreakdown b = with([&](Film& f) { f.franchise = franchise, f.opensFranchise = true; }).breakdown();
        const GrossCauses first = GrossAttribution::explain(b);
        EXPECT_EQ(first.total(), thousandths(b.gross));
        EXPECT_EQ(first.baseline, sequel.baseline);
        if (franchise > 4) {
            EXPECT_GT(sequel.amounts[Cause::Franchise], 0);
            EXPECT_EQ(first.amounts[Cause::Franchise], 0);
            EXPECT_NEAR(first.amounts[Cause::Reviews], sequel.amounts[Cause::Reviews] + sequel.amounts[Cause::Franchise], 1);
        } else {
            EXPECT_LT(first.amounts[Cause::Franchise], 0);
            EXPECT_EQ(first.amounts, sequel.amounts);
        }
    }
}

TEST(GrossAttributionTest, OwnReachIsMarketingAndTheWeeksCrowdingIsCompetition) {
    // More reach in the same week: marketing rises and competition does not move.
    const GrossCauses louder = GrossAttribution::explain(with([](Film& f) { f.reach = 18; }).breakdown());
    EXPECT_GT(louder.amounts[Cause::Marketing], 0);
    EXPECT_NEAR(louder.amounts[Cause::Competition], 0, 1);
    // A reach the share cap holds back is still the film's own.
    const GrossCauses capped = GrossAttribution::explain(with([](Film& f) { f.reach = 90, f.crowding = 2; }).breakdown());
    EXPECT_GT(capped.amounts[Cause::Competition], 0);
    EXPECT_GT(capped.amounts[Cause::Marketing], 0);
    // The same film in busier and busier weeks: competition falls with the crowding, marketing stays 0.
    std::int64_t before = INT64_MAX;
    for (double crowding : {4.0, 8.0, 10.0, 14.0, 30.0}) {
        const GrossCauses causes = GrossAttribution::explain(with([&](Film& f) { f.crowding = crowding; }).breakdown());
        EXPECT_LT(causes.amounts[Cause::Competition], before) << crowding;
        EXPECT_NEAR(causes.amounts[Cause::Marketing], 0, 1) << crowding;
        before = causes.amounts[Cause::Competition];
    }
}

TEST(GrossAttributionTest, TheSplitOfTheChangeFollowsTheLogOfEachFactor) {
    // Doubling the genre's trend and halving the crowding move their causes by the same amount: the
    // method does not favour the factor that happens to come first.
    const GrossCauses both = GrossAttribution::explain(with([](Film& f) { f.trend = 1.4, f.crowding = 5; }).breakdown());
    EXPECT_NEAR(both.amounts[Cause::Competition], both.amounts[Cause::Genre], 1);
    EXPECT_GT(both.amounts[Cause::Competition], 0);
}

TEST(GrossAttributionTest, WithNoAverageFilmTheWholeMarketGrossIsTheFilmsOwn) {
    GrossBreakdown b = Film{}.breakdown();
    b.averageReach = 0;
    const GrossCauses causes = GrossAttribution::explain(b);
    EXPECT_EQ(causes.baseline, 0);
    EXPECT_EQ(causes.total(), thousandths(b.gross));
    EXPECT_NEAR(causes.amounts[Cause::Marketing], thousandths(b.marketGross), GrossCauses::COUNT);
}

}  // namespace
