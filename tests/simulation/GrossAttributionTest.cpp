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
