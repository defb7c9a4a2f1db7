/*
 * Checks the campaign menu, the reach of bought campaigns and the choice of the next one to buy. A
 * campaign is known by its index in the manager's options, and a Movie stores the indexes it has
 * bought. getReach and getCampaign read that list, so buying with addMarketingID changes what they
 * return next.
 */
#include <gtest/gtest.h>

#include "movies/MarketingManager.h"
#include "movies/Movie.h"

namespace backlot {
namespace {

// The options come from initialize(), so it runs before each test body; the movie starts without
// campaigns.
class Marketing : public ::testing::Test {
protected:
    Marketing() { manager.initialize(); }
    MarketingManager manager;
    Movie movie;
};

TEST_F(Marketing, MenuCostsAndReachFollowTheLevels) {
    ASSERT_EQ(manager.options.size(), static_cast<std::size_t>(MarketingManager::CAMPAIGN_COUNT));
    const double costs[] = {12.5, 21.5, 18.5, 6.5, 16, 21.5, 26, 16, 3.25, 6.5, 13, 28.5, 19, 16, 20};
    const double reach[] = {4.375, 6.75, 5.625, 3, 6.125, 6.75, 8.5, 6.125, 1, 3, 5, 9, 7, 6.125, 7.25};
    for (std::int32_t i = 0; i < MarketingManager::CAMPAIGN_COUNT; ++i) {
        // The index must equal the position, since the same number serves for look-up and as the
        // stored ID.
        EXPECT_EQ(manager.options[static_cast<std::size_t>(i)].index, i);
        EXPECT_DOUBLE_EQ(manager.getCost(i), costs[i]) << i;
        // 0.375 is what a movie without campaigns gets for the argument 3; taking it off leaves
        // the campaign's own share.
        EXPECT_DOUBLE_EQ(manager.getReach({i}, 3) - 0.375, reach[i]) << i;
    }
    EXPECT_EQ(manager.options[14].type, "Desktop");
    EXPECT_DOUBLE_EQ(manager.getCost(-1), 0);
    EXPECT_DOUBLE_EQ(manager.getCost(15), 0);
    EXPECT_DOUBLE_EQ(MarketingManager::getCost(nullptr), 0);
    EXPECT_EQ(MarketingInfo::getReachName(MarketingInfo::Reach::Medium), "MEDIUM");
    EXPECT_EQ(MarketingInfo::getReachName(4), "");
}

TEST_F(Marketing, ReachOfBoughtCampaigns) {
    EXPECT_DOUBLE_EQ(manager.getReach(movie, 3), 0.375);
    movie.addMarketingID(11);  // Trailers (Large Theaters)
    movie.addMarketingID(6);   // Billboards
    EXPECT_DOUBLE_EQ(manager.getReach(movie, 0), 10.375);
    EXPECT_DOUBLE_EQ(manager.getReach(movie, 1), 5.725);
    EXPECT_DOUBLE_EQ(manager.getReach(movie, 2), 1.775);
    // Campaigns 11 and 6 add 9 and 8.5 to the base of 0.375. The argument 7 below gives the same
    // as 3.
    EXPECT_DOUBLE_EQ(manager.getReach(movie, 3), 17.875);
    EXPECT_DOUBLE_EQ(manager.getReach(movie, 7), 17.875);
    double budget = 0;
    for (std::int32_t index : movie.marketing) budget += manager.getCost(index);
    EXPECT_DOUBLE_EQ(budget, 54.5);
}

TEST_F(Marketing, CampaignIsTheDearestAffordableOneNotYetBought) {
    // Campaign 14 costs exactly 20, so a price equal to the money still counts as affordable; the
    // next dearer ones cost 21.5.
    EXPECT_EQ(manager.getCampaign(movie, 20), 14);
    // The cheapest campaign costs 3.25, and -1 stands for none.
    EXPECT_EQ(manager.getCampaign(movie, 3), -1);
    EXPECT_EQ(manager.getCampaign(movie, 1000), 11);
    // Only Trailers (Tiny Theaters) fits 3.25; once bought nothing does.
    EXPECT_EQ(manager.getCampaign(movie, 3.25), 8);
    movie.addMarketingID(8);
    EXPECT_EQ(manager.getCampaign(movie, 3.25), -1);
}

TEST_F(Marketing, CampaignsOfEqualCostAreEachOfferedOnce) {
    // Streaming Platforms, Promotions and Mobile all cost 16; the order among them is free, but each comes
    // once before anything cheaper.
    std::set<std::int32_t> offered;
    for (int round = 0; round < 3; ++round) {
        // 16.5 covers the three campaigns at 16 but not the one at 18.5, so these are the dearest
        // in reach.
        const std::int32_t pick = manager.getCampaign(movie, 16.5);
        ASSERT_NE(pick, -1);
        EXPECT_DOUBLE_EQ(manager.getCost(pick), 16);
        offered.insert(pick);
        movie.addMarketingID(pick);
    }
    EXPECT_EQ(offered, (std::set<std::int32_t>{4, 7, 13}));
    EXPECT_EQ(manager.getCampaign(movie, 16.5), 10);  // then Trailers (Medium Theaters), 13
}

}  // namespace
}  // namespace backlot
