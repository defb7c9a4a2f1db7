#include "simulation/GrossAttribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Helper.h"

using namespace backlot;
using Cause = GrossCauses::Cause;

namespace {

// A breakdown whose market gross and gross follow the box-office formula from its factors.
GrossBreakdown week(double share, double trend, double decay, double season, double rating, double runtime,
                    double noise, double reach = 9, double franchise = 4, double stars = 6, double reviews = 3,
                    double floor = 2.5) {
    GrossBreakdown b;
    b.week = 60;
    b.marketShare = share;
    b.trend = trend;
    b.decay = decay;
    b.seasonalMultiplier = season;
    b.ratingFactor = rating;
    b.runtimeFactor = runtime;
    b.noise = noise;
    b.reach = reach;
    b.franchiseTerm = franchise;
    b.starTerm = stars;
    b.reviewTerm = reviews;
    b.base = share * trend * decay * (reach + franchise + stars + reviews);
    b.marketGross = season * b.base * rating * runtime * noise * 10;
    b.floor = floor;
    b.gross = Helper::round3(b.marketGross + b.floor);
    return b;
}

std::int64_t thousandths(double money) { return std::llround(money * 1000); }

TEST(GrossAttributionTest, CausesAddUpToTheRecordedGrossExactly) {
    const std::vector<GrossBreakdown> weeks = {
        week(0.6, 0.9, 1, 1, 1.1, 1.05, 1.05),
        week(0.013, 0.23, 0.0123, 1.3, 0.9, 0.95, 0.87),
        week(0.1, 0.7, 1, 1, 1, 1, 0.96),                        // every multiplier neutral
        week(0.2, 0.7, 0.3, 1.25, 1.05, 1.075, 0.999, 123.456, 80, 62.5, 55, 3),
        week(0.25, 0, 0.5, 1, 1, 1, 1),                          // a genre at 0 wipes the market out
        week(0.3, 0.8, 0.5, 1, 1, 1, 1, 0, 0, 0, 0, 0.3),        // nothing to draw an audience
        week(1e-9, 1e-6, 1e-7, 1, 1, 1, 0.87, 1e-3, 0, 0, 0),
    };
    for (const GrossBreakdown& b : weeks) {
        SCOPED_TRACE(std::to_string(b.gross));
        const GrossCauses causes = GrossAttribution::explain(b);
        EXPECT_EQ(causes.week, 60);
        EXPECT_EQ(causes.total(), thousandths(b.gross));
        // Rounding never moves a cause by more than a few units.
        EXPECT_NEAR(causes.amounts[Cause::Floor], thousandths(b.floor), GrossCauses::COUNT);
    }
}

TEST(GrossAttributionTest, AFactorAtItsNeutralValueContributesNothing) {
    // Every multiplier away from neutral, then one at a time back at neutral: that cause is exactly zero and
    // the others are not.
    struct Case {
        Cause cause;
        GrossBreakdown b;
    };
    const std::vector<Case> cases = {
        {Cause::Competition, week(GrossAttribution::NEUTRAL_SHARE, 0.9, 0.4, 1.2, 1.1, 1.05, 0.9)},
        {Cause::Genre, week(0.3, GrossAttribution::NEUTRAL_TREND, 0.4, 1.2, 1.1, 1.05, 0.9)},
        {Cause::Decay, week(0.3, 0.9, 1, 1.2, 1.1, 1.05, 0.9)},
        {Cause::Season, week(0.3, 0.9, 0.4, 1, 1.1, 1.05, 0.9)},
        {Cause::RatingRuntime, week(0.3, 0.9, 0.4, 1.2, 1, 1, 0.9)},
        {Cause::Luck, week(0.3, 0.9, 0.4, 1.2, 1.1, 1.05, GrossAttribution::NEUTRAL_LUCK)},
        {Cause::Franchise, week(0.3, 0.9, 0.4, 1.2, 1.1, 1.05, 0.9, 9, 0)},
        {Cause::Stars, week(0.3, 0.9, 0.4, 1.2, 1.1, 1.05, 0.9, 9, 4, 0)},
        {Cause::Reviews, week(0.3, 0.9, 0.4, 1.2, 1.1, 1.05, 0.9, 9, 4, 6, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GrossCauses::KEYS[c.cause]));
        const GrossCauses causes = GrossAttribution::explain(c.b);
        EXPECT_EQ(causes.amounts[c.cause], 0);
        for (std::size_t k = 0; k < GrossCauses::CLASSIC_COUNT; ++k) {
            if (k != c.cause) {
                EXPECT_NE(causes.amounts[k], 0) << GrossCauses::KEYS[k];
            }
        }
        EXPECT_EQ(causes.total(), thousandths(c.b.gross));
    }
}

TEST(GrossAttributionTest, EachMultiplierHelpsAboveNeutralAndHurtsBelow) {
    const GrossCauses strong = GrossAttribution::explain(week(0.4, 0.95, 1, 1.3, 1.1, 1.075, 1.05));
    const GrossCauses weak = GrossAttribution::explain(week(0.02, 0.3, 0.1, 1, 0.9, 0.95, 0.87));
    for (Cause cause : {Cause::Competition, Cause::Genre, Cause::Season, Cause::RatingRuntime, Cause::Luck})
        EXPECT_GT(strong.amounts[cause], 0) << GrossCauses::KEYS[cause];
    for (Cause cause : {Cause::Competition, Cause::Genre, Cause::Decay, Cause::RatingRuntime, Cause::Luck})
        EXPECT_LT(weak.amounts[cause], 0) << GrossCauses::KEYS[cause];
    // In a neutral week the whole market gross goes to what drew the audience, in proportion.
    const GrossCauses neutral = GrossAttribution::explain(week(0.1, 0.7, 1, 1, 1, 1, 0.96, 10, 0, 5, 0, 1));
    EXPECT_EQ(neutral.amounts[Cause::Marketing], 6720);
    EXPECT_EQ(neutral.amounts[Cause::Stars], 3360);
    EXPECT_EQ(neutral.amounts[Cause::Floor], 1000);
}

TEST(GrossAttributionTest, TheSplitOfTheChangeFollowsTheLogOfEachFactor) {
    // Doubling the share and the genre's trend together moves both causes by the same amount: the method
    // does not favour the factor that happens to come first.
    const GrossCauses both = GrossAttribution::explain(week(0.2, 1.4, 1, 1, 1, 1, 0.96));
    EXPECT_NEAR(both.amounts[Cause::Competition], both.amounts[Cause::Genre], 1);
    EXPECT_GT(both.amounts[Cause::Competition], 0);
}

}  // namespace
